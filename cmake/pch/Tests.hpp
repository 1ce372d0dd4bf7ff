// The test executables' precompiled header: the common one and the test framework.
#pragma once

#include "cmake/pch/Std.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
