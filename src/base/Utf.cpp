/*
 * Converts between UTF-8, UTF-16 and wide strings around one strict UTF-8 decoder and two
 * encoders. Utf8ToWide and IsValidUtf8 walk their input with DecodeUtf8Sequence, while WideToUtf8
 * and Utf16ToWide pair surrogates themselves. AppendCodePoint splits into surrogate pairs only
 * where wchar_t has 16 bits, and every ill-formed unit becomes U+FFFD.
 */
#include "base/Utf.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// For U+1F600, subtracting 0x10000 leaves 0xF600, so the high half is 0xD800 + 0x3D = 0xD83D and
// the low half is 0xDC00 + 0x200 = 0xDE00.
void AppendCodePoint(std::wstring& out, char32_t cp) {
  if constexpr (sizeof(wchar_t) == 2) {
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<wchar_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<wchar_t>(0xDC00 + (cp & 0x3FF)));
      return;
    }
  }
  out.push_back(static_cast<wchar_t>(cp));
}

// The only caller passes values up to 0x10FFFF outside the surrogates, and the size picks 1 to 4
// bytes; for example, U+00E9 gives 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Length of the well-formed UTF-8 sequence at s[i] with its code point, or 0
// when the bytes there are not one (overlong forms and surrogates included).
size_t DecodeUtf8Sequence(const unsigned char* s, size_t n, size_t i, char32_t& cp) {
  const unsigned char lead = s[i];
  // The lead byte fixes the length: 0xxxxxxx is one byte, 110xxxxx two, 1110xxxx three and
  // 11110xxx four, while any other lead, a stray continuation byte included, gives 0.
  const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                      : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || i + length > n) return 0;
  // Masks off the length marker, so a three-byte lead keeps 0x7F >> 3 = 0x0F, its four payload
  // bits.
  cp = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    if ((s[i + k] & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (s[i + k] & 0x3F);
  }
  static const char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  // Rejects overlong forms (C0 80 decodes to 0, below 0x80), values past U+10FFFF and encoded
  // surrogates.
  if (cp < kMin[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::wstring Utf8ToWide(const std::string& utf8) {
  std::wstring out;
  // The byte count bounds the output, since each byte yields at most one unit and a four-byte
  // sequence only two.
  out.reserve(utf8.size());
  const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
  const size_t n = utf8.size();
  size_t i = 0;
  while (i < n) {
    char32_t cp = 0;
    const size_t length = DecodeUtf8Sequence(s, n, i, cp);
    // Each byte that starts no valid sequence costs one U+FFFD, and decoding resumes at the next
    // byte, so a cut-off E2 82 gives two replacements.
    if (length == 0) {
      AppendCodePoint(out, kReplacement);
      ++i;
      continue;
    }
    AppendCodePoint(out, cp);
    i += length;
  }
  return out;
}

bool IsValidUtf8(const std::string& bytes) {
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t n = bytes.size();
  for (size_t i = 0; i < n;) {
    char32_t cp = 0;
    const size_t length = DecodeUtf8Sequence(s, n, i, cp);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string WideToUtf8(const std::wstring& wide) {
  std::string out;
  // This is only a first guess, because one wide unit can need up to three bytes.
  out.reserve(wide.size());
  for (size_t i = 0; i < wide.size(); ++i) {
    char32_t cp = static_cast<char32_t>(wide[i]);
    if constexpr (sizeof(wchar_t) == 2) {
      cp &= 0xFFFF;
      // A high surrogate joins the next unit only when that unit is a low surrogate, so D83D DE00
      // gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < wide.size()) {
        const char32_t low = static_cast<char32_t>(wide[i + 1]) & 0xFFFF;
        if (low >= 0xDC00 && low <= 0xDFFF) {
          cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          ++i;
        }
      }
    }
    // A lone surrogate, or a 32-bit value beyond U+10FFFF, is written as U+FFFD, which is EF BF
    // BD.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
    AppendUtf8(out, cp);
  }
  return out;
}

std::wstring Utf16ToWide(const std::u16string& utf16) {
  std::wstring out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    // Pairs a high surrogate with a following low one, turns a lone half of either kind into
    // U+FFFD and passes every other unit through.
    const char32_t unit = utf16[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] <= 0xDFFF) {
      AppendCodePoint(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      AppendCodePoint(out, kReplacement);
    } else {
      AppendCodePoint(out, unit);
    }
  }
  return out;
}
