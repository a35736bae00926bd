#include "filing_desk/core/colonne_vista.hpp"

#include "platform/ui/vista_tabella.hpp"

namespace kal::desk {

namespace {

// Type codes of the view columns.
constexpr int32_t TIPO_RECORD = 0;
constexpr int32_t TIPO_INTERO = 1;
constexpr int32_t TIPO_INTERO_ANNO = 501;
constexpr int32_t TIPO_TESTO = 100;
constexpr int32_t TIPO_DESCRIZIONE = 2100;

// Where the line fillers write their descriptions: after the record image.
constexpr int32_t OFFSET_DESCRIZIONE_POSIZIONE = 512;
constexpr int32_t OFFSET_DESCRIZIONE_TIPO = 2048;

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
    sbAggiungiColonnaVista(vista, "TipRec", "", 0, TIPO_RECORD, 1, 1, true, true, false, false,
                           true);
    sbAggiungiColonnaVista(vista, "Anno", "", 1, TIPO_INTERO, 2, 4, true, true, false, false, true);
    sbAggiungiColonnaVista(vista, "Mese", "", 3, TIPO_INTERO, 2, 4, true, true, false, false, true);
    sbAggiungiColonnaVista(vista, "CodAzi", "", 5, TIPO_INTERO, 2, 4, true, true, false, false,
                           true);
    sbAggiungiColonnaVista(vista, "Matricola", agricola ? "CIDA" : "Matricola", 7, TIPO_TESTO, 10,
                           10, false, true, true, false, true);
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
    sbAggiungiColonnaVista(vista, "Anno", "Anno", 4, TIPO_INTERO_ANNO, 2, 4, false, true, true,
                           false, true);
    sbAggiungiColonnaVista(vista, "Mese", "Mese", 2, TIPO_INTERO_ANNO, 2, 2, false, true, true,
                           false, true);
    sbAggiungiColonnaVista(vista, "Tipo", "Tipo", 0, TIPO_TESTO, 1, 1, false, true, false, false,
                           true);
    sbAggiungiColonnaVista(vista, "Tipo_Des", "Tipo", OFFSET_DESCRIZIONE_TIPO, TIPO_DESCRIZIONE, 30,
                           30, false, true, true, false, true);
    sbAggiungiColonnaVista(vista, "Matricola", "Matricola", 6, TIPO_TESTO, 10, 10, false, true,
                           true, false, true);
    vista.ImpostaPercorsoArchivio(percorsoArchivio);
    vista.ImpostaRighe(RIGHE_VISTA_MESI);
    vista.ImpostaTitolo(titolo);
    return true;
}

}  // namespace kal::desk
