/*
 * Serves the two web pages of password recovery, one that asks for an address and one that takes
 * the new password. Each shows its form on a plain visit and acts on a post, and an ApiError
 * brings the form back with the error's message. A dead link leads back to the first form.
 */
#include "Accounts/RecoveryPages.h"

#include <fmt/format.h>

namespace olvex::server {
namespace {

// Goes through fmt, so the braces of the style sheet are doubled; the two gaps take the message
// and the form.
constexpr std::string_view kPage = R"html(<!doctype html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>ZORVIK Olvex: password</title>
<style>
body {{ font: 18px/1.5 sans-serif; max-width: 24em; margin: 15vh auto; padding: 0 1em; background: #0b1026; color: #e8f0ff }}
input, button {{ font: inherit; box-sizing: border-box; width: 100%; margin-top: .6em; padding: .5em; border: 0 }}
button {{ background: #38e0ff; color: #0b1026; cursor: pointer }}
</style>
<h1>ZORVIK Olvex</h1>
<p>{}</p>
{}
</html>
)html";

// The relative action resolves beside the current page, so the form reaches /account/recover even
// when shown at /account/reset.
constexpr std::string_view kEmailForm = R"html(<form method="post" action="recover">
<input type="email" name="email" aria-label="E-mail address" required autofocus>
<button>Send the link</button></form>)html";

// The lengths repeat those of CheckPassword to help the browser; the server's check still decides.
constexpr std::string_view kPasswordForm = R"html(<form method="post" action="reset">
<input type="hidden" name="token" value="{}">
<input type="password" name="password" aria-label="New password" minlength="6" maxlength="100" autocomplete="new-password" required autofocus>
<button>Set the password</button></form>)html";

// Nothing is escaped, because nothing of a request reaches a page but a token that the server itself made.
Response Page(int status, std::string_view message, std::string_view form = {}) {
  return {status, kHtmlType, fmt::format(kPage, message, form)};
}

Response DeadLink() { return Page(400, "This link has been used or has expired. Ask for a new one:", kEmailForm); }

}  // namespace

// Any method but Post just gets the empty form.
Task<Response> RecoverPage(Recovery& recovery, const Request& request) {
  if (request.method != Request::Method::Post) co_return Page(200, "Enter your account's e-mail address.", kEmailForm);
  try {
    co_await recovery.SendLink(FormField(request.body, "email"));
    co_return Page(200, "If that address has an account, a link to reset its password is on its way.");
  } catch (const ApiError& error) {
    co_return Page(400, error.what(), kEmailForm);
  }
}

Task<Response> ResetPage(Recovery& recovery, const Request& request) {
  const bool isPosted = request.method == Request::Method::Post;
  // The mailed link carries the token in its query, and the form sends it on as a hidden field.
  const std::string token = FormField(isPosted ? request.body : request.query, "token");
  // Must stay ahead of building the form. A live token is one that NewToken made, hence plain
  // hexadecimal, which is why it can go into the page unescaped.
  if (!recovery.IsLive(token)) co_return DeadLink();
  const std::string form = fmt::format(kPasswordForm, token);
  if (!isPosted) co_return Page(200, "Choose a new password.", form);
  try {
    // False here means that the token was used or ran out after the check above.
    if (!co_await recovery.ResetPassword(token, FormField(request.body, "password"))) co_return DeadLink();
    co_return Page(200, "Your password has been changed. Log in with it in the game.");
  } catch (const ApiError& error) {
    // The refused password left the token live, so the form offers it again.
    co_return Page(400, error.what(), form);
  }
}

}  // namespace olvex::server
