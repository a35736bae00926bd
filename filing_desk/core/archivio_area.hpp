#pragma once
// The archives of an application area: the shared tables of the area ("base") or the archives of
// a company's folder, opened by their full path under the data root.

#include <cstdint>
#include <string_view>

namespace kal::toolbox {
class AISArchivio;
}

namespace kal::desk {

// Areas by code.
inline constexpr int32_t AREA_PAGHE = 0;
inline constexpr int32_t AREA_SUB = 1;
inline constexpr int32_t AREA_LAVORO = 5;

// Opens `nome` of the area's folder: "base" for a company below 1, else the company's folder
// (four digits). The archive stays open for the caller, who closes it. A failed open is told in
// an error box titled with the desk's title, and answers false.
bool fnApriArchivioArea(toolbox::AISArchivio& archivio, int32_t codiceAzienda, int32_t area,
                        std::string_view nome, int modoApertura, int tipoBlocco, int chiave = -1);

}  // namespace kal::desk
