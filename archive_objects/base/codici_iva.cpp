#include "archive_objects/base/codici_iva.hpp"

#include "archive_objects/base/convertitore.hpp"

namespace kal::archivi {

namespace {

constexpr VoceCodice TIPOLOGIA_OPERAZIONE_FORF[] = {
    {"1", 1, "Operazioni effettuate da Imprese in regime forfetario"},
    {"2", 2, "Operazioni effettuate da Professionisti in regime forfetario"},
    {"3", 4, "Attività commerciali"},
    {"4", 8, "Sponsorizzazioni"},
    {"5", 16, "Cessioni o concessioni diritti televisivi o radiofonici"},
    {"6", 32, "Spettacoli sportivi"},
    {"7", 64, "Attività agricole connesse di cui all'art.34 bis D.P.R. 633/72"},
    {"8", 128, "Attività di agriturismo di cui alla L.413/91"},
    {"9", 256, "Operazioni effettuate da soggetti in regime forfetario L. 190/2014"},
    {"A", 512, "Attività agricole connesse 'Enoturistica' (L.205/2017)"},
    {"B", 1024, "Attività agricole connesse 'Oleoturistica' (L.160/2019)"},
};
const TabellaCodici TABELLA_TIPOLOGIA_OPERAZIONE_FORF{TIPOLOGIA_OPERAZIONE_FORF};

}  // namespace

int32_t fnEnumTipologiaOperazioneForfFromValue(std::string_view codice) {
    return TABELLA_TIPOLOGIA_OPERAZIONE_FORF.enumDaValore(codice);
}
std::string fnValueTipologiaOperazioneForfFromEnum(int32_t valore) {
    return TABELLA_TIPOLOGIA_OPERAZIONE_FORF.valoreDaEnum(valore);
}
std::string fnDescrizioneTipologiaOperazioneForf(int32_t valore) {
    return TABELLA_TIPOLOGIA_OPERAZIONE_FORF.descrizione(valore);
}

}  // namespace kal::archivi
