#pragma once
// Columns of the look-up lists of the declaration desk: one column at a time, the standard list
// of the INPS positions declared in a month (company-period records of "atele") and the list of a
// worker's months (monthly records of "mtele").

#include <cstdint>
#include <string>

namespace kal::ui {
class VistaTabella;
}

namespace kal::desk {

// Title, rows and archive of the list of the positions declared in a month.
inline constexpr const char* TITOLO_VISTA_LAVORATORI = "Mensilizzazione telematica";
inline constexpr int16_t RIGHE_VISTA_LAVORATORI = 4;
inline constexpr int16_t RIGHE_VISTA_MESI = 12;

// Adds one column: name, caption (empty for a column that is only part of the key), offset in
// the line, type code, bytes taken, characters shown and the five flags of the view.
void sbAggiungiColonnaVista(ui::VistaTabella& vista, const std::string& nome,
                            const std::string& titolo, int32_t offset, int32_t tipo,
                            int32_t lunghezza, int32_t larghezza, bool flag1, bool flag2,
                            bool flag3, bool flag4, bool flag5);

// The positions declared in a month: the key columns, the position ("CIDA" for kind "M") and,
// except for kind "M", the description the line filler writes at 512. Sets the archive, the
// rows and the title.
bool fnImpostaColonneVistaLavoratori(ui::VistaTabella& vista, const std::string& percorsoArchivio,
                                     const std::string& titolo, int16_t righe,
                                     const std::string& tipo);

// The months of the company's workers: year, month, kind, the kind's description the line filler
// writes at 2048 and the position; the company's monthly archive, 12 rows, the given title.
bool fnImpostaColonneVistaMesi(ui::VistaTabella& vista, const std::string& percorsoArchivio,
                               const std::string& titolo);

}  // namespace kal::desk
