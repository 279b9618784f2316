/*
 * The request runs as a coroutine handed to `ProcessTasks`, which the caller does not await. It
 * takes the address by value, so the string lives in the coroutine's own frame until the backend
 * answers.
 */
#include "Account/PlayFab/AccountRecovery.h"

#include "Platform/Backend/BackendClient.h"
#include "Platform/Core/Log.h"
#include "Platform/Task/Scheduler.h"

namespace olvex {
namespace {

Task<> SendAndLog(std::string email) {
  const auto result = co_await BackendClient::SendAccountRecoveryEmail(email);
  if (result.error) {
    Log::Error("Error sending password reset email: {}", result.error->Report());
  } else {
    Log::Debug("Password reset email sent successfully.");
  }
}

}  // namespace

void RequestRecoveryMail(std::string email) {
  Scheduler::Instance().ProcessTasks().Start(SendAndLog(std::move(email)));
}

}  // namespace olvex
