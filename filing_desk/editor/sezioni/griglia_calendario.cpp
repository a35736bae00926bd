#include "filing_desk/editor/sezioni/griglia_calendario.hpp"

#include <iterator>
#include <string_view>

#include "filing_desk/core/calendario_giornaliero.hpp"
#include "filing_desk/core/calendario_mese.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_ed_hgrid.hpp"

namespace kal::desk::editor {

namespace {

// The record fields of columns 5 to 17 of a day, in column order.
constexpr const char* SUFFISSI[] = {"TIPCOP", "EV1COD", "EV1ORE", "EV1TIP", "EV1ID",
                                    "EV2COD", "EV2ORE", "EV2TIP", "EV2ID",  "EV3COD",
                                    "EV3ORE", "EV3TIP", "EV3ID"};
constexpr int NUMERO_EVENTI = 3;
constexpr int CELLE_EVENTO = 4;

std::string valoreGiorno(const toolbox::AISRecord* calendario, int giorno, const char* suffisso) {
    const toolbox::RecordField* campo =
        calendario != nullptr ? calendario->Campo(fnNomeCampoGiorno(giorno, suffisso)) : nullptr;
    return campo != nullptr ? campo->Valore() : std::string();
}

// The hours of an event as the grid shows them: the calendar's whole number (hundredths of an
// hour, 800 for eight hours), none for an empty slot.
std::string oreGiorno(const toolbox::AISRecord* calendario, int giorno, const char* suffisso) {
    const toolbox::RecordField* campo =
        calendario != nullptr ? calendario->Campo(fnNomeCampoGiorno(giorno, suffisso)) : nullptr;
    if (campo == nullptr || campo->Decimale().zero()) return {};
    return campo->Decimale().testo(0);
}

bool suffissoOre(std::string_view suffisso) {
    return suffisso.ends_with("ORE");
}

void impostaGiorno(toolbox::AISRecord* calendario, int giorno, const char* suffisso,
                   const std::string& valore) {
    toolbox::RecordField* campo =
        calendario != nullptr ? calendario->Campo(fnNomeCampoGiorno(giorno, suffisso)) : nullptr;
    if (campo != nullptr) campo->ImpostaValore(valore);
}

}  // namespace

void sbColonneCalendarioGiornaliero(ui::KalEdHGrid& g, const std::string& azioniLavorato) {
    using T = ui::KalEdHGrid;
    g.Pulisci();
    g.AggiungiColonna("Progr.", 40, T::Intero, 0, 0, true);
    g.AggiungiColonna("", 20, T::Intero, 0, 0, true);
    g.AggiungiColonna("Giorno", 80, T::Testo, 0, 0, true);
    g.AggiungiColonna("Lav.", 34, T::Spunta, 1, 0, false, azioniLavorato);
    g.AggiungiColonna("Copertura", 72, T::Testo, 1, 0, false, AZIONE_LISTA_CODICI);
    for (int k = 1; k <= NUMERO_EVENTI; ++k) {
        const std::string n = std::to_string(k);
        g.AggiungiColonna("Cod." + n, 40, T::Testo, 3, 0, false, AZIONE_LISTA_CODICI);
        g.AggiungiColonna("Ore " + n, 48, T::Numero, 3, 0);
        g.AggiungiColonna("Tipo " + n, 45, T::Testo, 1, 0, false, AZIONE_LISTA_CODICI);
        g.AggiungiColonna("Id. " + n, 140, T::Testo, 16, 0);
    }
}

void sbGiorniCalendarioGiornaliero(ui::KalEdHGrid& g, int16_t mese, int16_t anno) {
    const int giorni = mese >= 1 && mese <= 12 ? fnGiorniDelMese(mese, anno) : 0;
    for (int16_t d = 1; d <= giorni; ++d) {
        const int r = g.AggiungiRiga();
        g.ImpostaValore(r, 1, std::to_string(fnProgressivoSettimanaSabato(d, mese, anno)));
        g.ImpostaValore(r, 2, std::to_string(d));
        g.ImpostaValore(r, 3, fnNomeGiorno(d, mese, anno));
        g.ImpostaSpunta(r, COLONNA_GIORNO_LAVORATO, false);
    }
}

void sbGiornoInGriglia(ui::KalEdHGrid& g, const toolbox::AISRecord* calendario, int giorno) {
    g.ImpostaSpunta(giorno, COLONNA_GIORNO_LAVORATO,
                    valoreGiorno(calendario, giorno, "LAV") == "S");
    for (int i = 0; i < static_cast<int>(std::size(SUFFISSI)); ++i)
        g.ImpostaValore(giorno, COLONNA_GIORNO_COPERTURA + i,
                        suffissoOre(SUFFISSI[i]) ? oreGiorno(calendario, giorno, SUFFISSI[i])
                                                 : valoreGiorno(calendario, giorno, SUFFISSI[i]));
}

void sbGrigliaInGiorno(const ui::KalEdHGrid& g, toolbox::AISRecord* calendario, int giorno) {
    impostaGiorno(calendario, giorno, "LAV",
                  g.Spuntata(giorno, COLONNA_GIORNO_LAVORATO) ? "S" : "N");
    for (int i = 0; i < static_cast<int>(std::size(SUFFISSI)); ++i)
        impostaGiorno(calendario, giorno, SUFFISSI[i],
                      g.Valore(giorno, COLONNA_GIORNO_COPERTURA + i));
}

void sbAbilitaCelleGiorno(ui::KalEdHGrid& g, int giorno) {
    const QColor giornata = g.Spuntata(giorno, COLONNA_GIORNO_LAVORATO) ? COLORE_CELLA_GIORNO
                                                                       : COLORE_GIORNO_NON_LAVORATO;
    for (int c = 1; c <= COLONNA_GIORNO_LAVORATO; ++c)
        g.ColoreCella(giorno, c, giornata);
    for (int c : {COLONNA_GIORNO_COPERTURA, COLONNA_GIORNO_EVENTO1}) {
        g.AbilitaCella(giorno, c, true);
        g.ColoreCella(giorno, c, COLORE_CELLA_GIORNO);
    }
    const int ultima = COLONNA_GIORNO_EVENTO1 + NUMERO_EVENTI * CELLE_EVENTO - 1;
    for (int c = COLONNA_GIORNO_EVENTO1 + 1; c <= ultima; ++c) {
        const int codice =
            COLONNA_GIORNO_EVENTO1 + (c - COLONNA_GIORNO_EVENTO1 - 1) / CELLE_EVENTO * CELLE_EVENTO;
        const int posto = c - codice;  // 1 hours, 2 type, 3 identifier, 4 next code
        const std::string v = g.Valore(giorno, codice);
        bool aperta = !v.empty();
        if (posto == 2) aperta = aperta && v != "ASO";
        g.AbilitaCella(giorno, c, aperta);
        if (aperta)
            g.ColoreCella(giorno, c, COLORE_CELLA_GIORNO);
        else
            g.ImpostaValore(giorno, c, "");
    }
}

bool fnGiornoCompilato(const ui::KalEdHGrid& g, int giorno) {
    return !g.Vuota(giorno, COLONNA_GIORNO_EVENTO1) || g.Spuntata(giorno, COLONNA_GIORNO_LAVORATO);
}

std::string fnListaColonnaCalendario(int colonna) {
    if (colonna == COLONNA_GIORNO_COPERTURA) return "KALGRID_TIPCOPGIOR";
    if (colonna < COLONNA_GIORNO_EVENTO1) return {};
    const int posto = (colonna - COLONNA_GIORNO_EVENTO1) % CELLE_EVENTO;
    if (colonna >= COLONNA_GIORNO_EVENTO1 + NUMERO_EVENTI * CELLE_EVENTO) return {};
    if (posto == 0) return "KALGRID_CODEVENTO";
    if (posto == 2) return "KALGRID_TIPEVECIG";
    return {};
}

bool fnTastoAzioneColonnaCalendario(const ui::KalEdHGrid& g, const std::string& tasto,
                                    int colonna) {
    if (tasto.size() < 2) return false;
    const std::string chiave = tasto.substr(0, 2);
    return g.Azioni(colonna).find(chiave) != std::string::npos && chiave != "F1";
}

}  // namespace kal::desk::editor
