#pragma once

// The binary reader-writers of the library's small value types, kept here beside the format:
//
//   Duration   its milliseconds as `integer` (4 bytes, signed); every integer reads as a duration
//   PathStr    its text as `str`, normalised again by the constructor on reading
//   BytePair   b1, then b2
//   Point2D    x, then y, each as `integer`

#include "Assets/Vendor/WrenLib/Data/BytePair.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Data/Filesystem/PathStr.hpp"
#include "Assets/Vendor/WrenLib/Data/Point2D.hpp"
#include "Assets/Vendor/WrenLib/Data/serialization/ISerializedRW.hpp"

namespace com::quillbeam::WrenLib::Data::serialization::ValueTypeRWs {

const RW<Duration>& durationSerializedRW();
const RW<Filesystem::PathStr>& pathStrSerializedRW();
const RW<BytePair>& bytePairRW();
const RW<Point2D>& point2DRW();

}  // namespace com::quillbeam::WrenLib::Data::serialization::ValueTypeRWs
