#include "filing_desk/editor/sezioni/zone_tariffarie.hpp"

#include "platform/ui/vista_statica.hpp"

namespace kal::desk::editor {

namespace {

// Code "|" description; the long descriptions are on two or three lines.
constexpr const char* ZONE[] = {
    "1|(Fiscalizzata Nord) per le aziende che hanno titolo alla fiscalizzazione degli oneri "
    "sociali ex art. 1, comma 5, D.L.\r\n19 gennaio 1991 n. 18, convertito con modificazioni "
    "nella legge 20 marzo 1991, n. 89",
    "2|(Fiscalizzazione Mezzogiorno) per i datori di lavoro che hanno diritto alla "
    "fiscalizzazione degli oneri sociali di cui\r\nall'art. 14, comma 1, legge 1 marzo 1986, n. "
    "64 e successive modificazioni e integrazioni",
    "3|(Zona Svantaggiata Nord) per le aziende agricole operanti in zone svantaggiate del Centro "
    "Nord di cui all'art. 15\r\ndella legge 27 dicembre 1977 n. 984",
    "4|(Zona Svantaggiata Sud) per i datori di lavoro agricolo che occupano manodopera per zone "
    "svantaggiate (ex art.\r\n15 della legge 27 dicembre 1977 n. 984) ricadenti nei territori di "
    "cui all'art. 1 del T.U. delle leggi sugli interventi nel\r\nMezzogiorno approvato con "
    "D.P.R. 6 marzo 1978, n. 218",
    "5|(Territori Montani) per le aziende operanti nei territori montani di cui all'art. 9 del "
    "D.P.R. 29 settembre 1973, n. 601",
    "13|Non svantaggiata ex svant. nord (NON PREVISTO IN UNIEMENS)",
    "15|Non svantaggiata ex zona montana (NON PREVISTO IN UNIEMENS)",
    "31|Svantaggiata ex fiscalizzata nord (NON PREVISTO IN UNIEMENS)",
    "35|Svantaggiata ex zona montana (NON PREVISTO IN UNIEMENS)",
    "45|Aree svant. - comuni rientranti ob. 1 regolamento CEE ex zona montana (NON PREVISTO IN "
    "UNIEMENS)",
    "51|Partic.svant.ex fiscalizzata nord (NON PREVISTO IN UNIEMENS)",
    "53|Partic.svant.ex svantaggiata nord (NON PREVISTO IN UNIEMENS)",
    "54|Partic.svant.ex svantaggiata sud (NON PREVISTO IN UNIEMENS)",
};

}  // namespace

void sbCaricaVistaZoneTariffarie(ui::VistaStatica& lista) {
    lista.ImpostaTitolo("Zone tariffarie");
    int intestazione = 0;
    lista.AggiungiRiga("Codice|Descrizione", 0, intestazione);
    for (const char* zona : ZONE) {
        int opzione = 1;
        lista.AggiungiRiga(zona, 1, opzione);
    }
}

bool fnDescrizioneZonaTariffaria(const std::string& codice, std::string& descrizione) {
    ui::VistaStatica lista;
    sbCaricaVistaZoneTariffarie(lista);
    std::string trovata;
    if (!lista.CercaCodice(codice, trovata)) return false;
    descrizione = trovata;
    return true;
}

}  // namespace kal::desk::editor
