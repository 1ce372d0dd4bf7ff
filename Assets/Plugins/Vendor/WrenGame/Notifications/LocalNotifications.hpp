#pragma once

#include <memory>

#include "Assets/Plugins/Vendor/WrenGame/Notifications/ILocalNotifications.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/INotificationManager.hpp"

namespace com::quillbeam::WrenGame::Notifications::LocalNotifications {

// No-op notifications in the editor; elsewhere the real ones over `manager`, the process's notification
// package by default (`SimNotificationManager::shared()` on the desktop).
std::shared_ptr<ILocalNotifications> createInstance(bool inEditor = false,
                                                    std::shared_ptr<INotificationManager> manager = nullptr);

}  // namespace com::quillbeam::WrenGame::Notifications::LocalNotifications
