#pragma once
// What the files of the declaration editor (frm_lav_men_tel*.cpp) share among themselves and no
// other file uses: the short names of the declaration records' layouts, the archives the editor
// keeps open, the data roles of the nodes of the tree of sections, the twips of the window's
// measures and the small text helpers.

#include <Qt>
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "filing_desk/editor/frm_lav_men_tel.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"

namespace kal::desk::editor {

namespace mt = pds::mtele;
namespace tr = pds::tele_r;
namespace at = pds::atele;

// The declaration archives the editor keeps open while it shows a company.
enum class ArchivioEditor : int { ATele, MTele, TeleP, TeleR, TeleR2, TeleRPa, TeleRMp };

// What a node of the tree of sections carries: its key (the section's name), its tag, its picture
// and whether its box is ticked.
inline constexpr int ROLE_CHIAVE = Qt::UserRole;
inline constexpr int ROLE_TAG = Qt::UserRole + 1;
inline constexpr int ROLE_IMMAGINE = Qt::UserRole + 2;
inline constexpr int ROLE_SPUNTA = Qt::UserRole + 3;

// Twips to pixels at 96 DPI.
constexpr int pixel(int twips) {
    return twips / 15;
}

// A text field's value without its padding.
inline std::string pulito(std::string_view testo) {
    const auto fine = testo.find_last_not_of(std::string_view(" \0", 2));
    return fine == std::string_view::npos ? std::string() : std::string(testo.substr(0, fine + 1));
}

inline std::string maiuscolo(std::string_view testo) {
    std::string s(testo);
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

}  // namespace kal::desk::editor
