/*
 * Describes to a VistaTabella how to cut each line of a list into columns, then gives it the
 * archive, the number of rows and the title. A line is the record image followed by a description:
 * key and data columns take their offsets from the record descriptors, while description columns
 * start right after the record. The code that fills the lines must write its text at that same
 * offset, or the column shows something else. Both list functions add their columns through
 * sbAggiungiColonnaVista and have no failing path.
 */
#include "filing_desk/core/colonne_vista.hpp"

#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/ui/vista_tabella.hpp"

namespace kal::desk {

namespace {

// Type codes of the view columns.
constexpr int32_t TIPO_RECORD = 0;
constexpr int32_t TIPO_INTERO = 1;
constexpr int32_t TIPO_INTERO_ANNO = 501;
constexpr int32_t TIPO_TESTO = 100;
constexpr int32_t TIPO_DESCRIZIONE = 2100;

namespace at = pds::atele;
namespace mt = pds::mtele;

// Where the line fillers write their descriptions: after the record image.
constexpr int32_t OFFSET_DESCRIZIONE_POSIZIONE = at::tracciato.lunghezza;
// Follows the record length of the descriptor, so a change of that length moves the column and the
// line filler has to move with it.
constexpr int32_t OFFSET_DESCRIZIONE_TIPO = mt::tracciato.lunghezza;

}  // namespace

void sbAggiungiColonnaVista(ui::VistaTabella& vista, const std::string& nome,
                            const std::string& titolo, int32_t offset, int32_t tipo,
                            int32_t lunghezza, int32_t larghezza, bool flag1, bool flag2,
                            bool flag3, bool flag4, bool flag5) {
    vista.AggiungiColonna(nome, titolo, offset, tipo, lunghezza, larghezza, flag1, flag2, flag3,
                          flag4, flag5);
}

bool fnImpostaColonneVistaLavoratori(ui::VistaTabella& vista, const std::string& percorsoArchivio,
                                     const std::string& titolo, int16_t righe,
                                     const std::string& tipo) {
    const bool agricola = tipo == "M";
    // The four leading columns have no caption and share one set of flags, which differs from that
    // of the captioned columns below.
    sbAggiungiColonnaVista(vista, "TipRec", "", at::AT_TIPO.offset, TIPO_RECORD, 1, 1, true, true,
                           false, false, true);
    // The length counts bytes in the record and the width counts characters shown: a year takes 2
    // bytes but 4 characters.
    sbAggiungiColonnaVista(vista, "Anno", "", at::AT_ANNO.offset, TIPO_INTERO, 2, 4, true, true,
                           false, false, true);
    sbAggiungiColonnaVista(vista, "Mese", "", at::AT_MESE.offset, TIPO_INTERO, 2, 4, true, true,
                           false, false, true);
    sbAggiungiColonnaVista(vista, "CodAzi", "", at::AT_DITTA.offset, TIPO_INTERO, 2, 4, true, true,
                           false, false, true);
    sbAggiungiColonnaVista(vista, "Matricola", agricola ? "CIDA" : "Matricola",
                           at::AT_POSIZIONE.offset, TIPO_TESTO, 10, 10, false, true, true, false,
                           true);
    // Kind "M" gets five columns instead of six.
    if (!agricola)
        sbAggiungiColonnaVista(vista, "Descr", "Descrizione", OFFSET_DESCRIZIONE_POSIZIONE,
                               TIPO_DESCRIZIONE, 30, 30, false, true, true, false, true);
    vista.ImpostaPercorsoArchivio(percorsoArchivio);
    vista.ImpostaRighe(righe);
    vista.ImpostaTitolo(titolo);
    return true;
}

bool fnImpostaColonneVistaMesi(ui::VistaTabella& vista, const std::string& percorsoArchivio,
                               const std::string& titolo) {
    sbAggiungiColonnaVista(vista, "Anno", "Anno", mt::MT_ANNO.offset, TIPO_INTERO_ANNO, 2, 4, false,
                           true, true, false, true);
    sbAggiungiColonnaVista(vista, "Mese", "Mese", mt::MT_MESE.offset, TIPO_INTERO_ANNO, 2, 2, false,
                           true, true, false, true);
    // The one-character code as stored in the record; the next column has the same caption but
    // shows the 30-character description, and the two differ in their third flag.
    sbAggiungiColonnaVista(vista, "Tipo", "Tipo", mt::MT_TIPO.offset, TIPO_TESTO, 1, 1, false, true,
                           false, false, true);
    sbAggiungiColonnaVista(vista, "Tipo_Des", "Tipo", OFFSET_DESCRIZIONE_TIPO, TIPO_DESCRIZIONE, 30,
                           30, false, true, true, false, true);
    sbAggiungiColonnaVista(vista, "Matricola", "Matricola", mt::MT_POSIZIONE.offset, TIPO_TESTO, 10,
                           10, false, true, true, false, true);
    vista.ImpostaPercorsoArchivio(percorsoArchivio);
    vista.ImpostaRighe(RIGHE_VISTA_MESI);
    vista.ImpostaTitolo(titolo);
    return true;
}

}  // namespace kal::desk
