/*
 * Wraps ICU for UTF-8 callers: text is widened to ICU's UTF-16 strings, worked on there and
 * narrowed again, save in `Collate`, which hands ICU the UTF-8 as it is. Bad input does not throw,
 * but a normaliser or collator that ICU cannot load does, through `Check`.
 */
#include "Platform/Text/Unicode.h"

#include <memory>
#include <stdexcept>

#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace olvex::Unicode {
namespace {

void Check(UErrorCode status) {
  if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
}

icu::UnicodeString Wide(std::string_view text) { return icu::UnicodeString::fromUTF8(text); }

std::string Narrow(const icu::UnicodeString& text) {
  std::string bytes;
  text.toUTF8String(bytes);
  return bytes;
}

// Takes the getter of a normaliser rather than the normaliser, so that a failed load is thrown
// before the pointer is used.
std::string Normalised(std::string_view text, const icu::Normalizer2* (*form)(UErrorCode&)) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* normaliser = form(status);
  Check(status);
  return Narrow(normaliser->normalize(Wide(text), status));
}

std::unique_ptr<icu::Collator> MakeCollator() {
  // The "C" locale orders by code point, which would put "Zenith" before "aurora".
  const bool isPosix = std::string_view(icu::Locale::getDefault().getVariant()) == "POSIX";
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(
      icu::Collator::createInstance(isPosix ? icu::Locale::getRoot() : icu::Locale::getDefault(), status));
  Check(status);
  return collator;
}

}  // namespace

std::string FromBytes(std::string_view bytes) {
  // Drops one mark only; a second would stay in the text as U+FEFF.
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return Narrow(Wide(bytes));
}

std::string Nfc(std::string_view text) { return Normalised(text, icu::Normalizer2::getNFCInstance); }

// The root locale keeps the result alike on all devices: under a Turkish one "I" would become a
// dotless i.
std::string ToLower(std::string_view text) { return Narrow(Wide(text).toLower(icu::Locale::getRoot())); }

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  // Both sides need the same folding, or a full-width "A" would not match "a". An empty `part` is
  // found in any text.
  constexpr auto kFolded = icu::Normalizer2::getNFKCCasefoldInstance;
  return Normalised(text, kFolded).find(Normalised(part, kFolded)) != std::string::npos;
}

int Collate(std::string_view a, std::string_view b) {
  // Built at the first call and then kept, so a later change of the default locale has no effect.
  static const auto collator = MakeCollator();
  UErrorCode status = U_ZERO_ERROR;
  return collator->compareUTF8(a, b, status);
}

int Length(std::string_view text) { return Wide(text).countChar32(); }

}  // namespace olvex::Unicode
