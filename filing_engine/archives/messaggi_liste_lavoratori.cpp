#include "filing_engine/archives/messaggi_liste_lavoratori.hpp"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "filing_engine/archives/report.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

// The general table's record of the CIG parameters: kind "6", code 1.
constexpr int TABELLA_CIG = '6';
constexpr int LUNGHEZZA_TABELLA = 2048;

void righe(int azienda, std::initializer_list<const char*> testo) {
    int nuovo = 1;
    for (const char* riga : testo) {
        fnScriviRigaReport(azienda, riga, nuovo);
        nuovo = 0;
    }
}

}  // namespace

void sbMessaggioQualificaIncompatibile(int azienda) {
    righe(azienda, {"Per  i  seguenti  dipendenti, e' incompatibile la valorizzazione dei",
                    "campi \"Tipo lavoratore\", \"Qualifica1\",  \"Qualifica2\", \"Qualifica3\" e",
                    "il \"Codice qualifica\", verificare i dati inseriti:"});
}

void sbMessaggioDecorrenzaSettore(int azienda) {
    righe(azienda, {"Per  i  seguenti  dipendenti, nella tabella identificativo di settore",
                    "agganciata alla qualifica, non e' stata trovata una decorrenza valida",
                    "per il periodo  in  elaborazione, pertanto  non e' stato calcolato lo",
                    "sgravio ad essi agganciato : "});
}

void sbMessaggioQuinquennioMobile(int azienda) {
    std::vector<char> tabella(LUNGHEZZA_TABELLA, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, TABELLA_CIG, "/usr/pag/base/tabe",
                                            tabella.data(), 1) != 1)
        return;
    const std::string prima =
        fmt::format("Sono state superate le {:3d}/{:3d} settimane  previste  nel  quinquennio",
                    pds::intero(tabella.data(), pds::tabe::TE_SETTIMANE_1),
                    pds::intero(tabella.data(), pds::tabe::TE_SETTIMANE_2));
    fnScriviRigaReport(azienda, prima.c_str(), 1);
    for (const char* riga :
         {"mobile per la determinazione dell'aliquota di calcolo del contributo", "addizionale.",
          "E'  possibile  visionare  il  quinquennio  mobile tramite il bottone",
          "\"Dettaglio calcolo contributo addizionale\" posto  all'interno  della",
          "sezione  relativa  alla  CIG  della  sezione  Denuncia aziendale e/o",
          "Individuale (nei casi di CIG aggregata).",
          "Si  ricorda, infine, che e' possibile utilizzare un'aliquota diversa",
          "da quella determinata dalla procedura, indicandola in corrispondenza",
          "del campo  \"Aliquota  contributo  addizionale\"  dell'evento  di  CIG",
          "all'interno della gestione degli ammortizzatori sociali."})
        fnScriviRigaReport(azienda, riga, 0);
}

void sbMessaggioFerieRol(int azienda, const char*) {
    fnScriviMessaggioReport(
        azienda,
        "Per i dipendenti di seguito elencati, le variabili retributive FERIE / ROL non sono "
        "state riportate perche' trascorsi piu' di 18 mesi (per le denunce calcolate nell'anno "
        "2019) ovvero 12 mesi (per le denunce calcolate dall'anno 2020) rispetto alla denuncia "
        "originaria in cui sono state assoggettate a contribuzione.");
}

void sbMessaggioTabellaIndennita(int azienda) {
    fnScriviMessaggioReport(
        azienda,
        "Per i dipendenti di seguito elencati non e' stato possibile valorizzare il campo "
        "\"Tipo trattamento retributivo\" per la mancanza della tabella indennita' c/INPS nella "
        "relativa scheda anagrafica.");
}

void sbMessaggioTabellaSettore(int azienda) {
    fnScriviMessaggioReport(
        azienda,
        "Per i dipendenti di seguito elencati non e' stato possibile valorizzare il campo "
        "\"Tipo trattamento retributivo\" per la mancanza della tabella identificativo settore, "
        "di conseguenza non e' possibile stabilire se il datore di lavoro e' tenuto al "
        "versamento della contribuzione di malattia.");
}

void sbMessaggioCoperturaMV4_MV5(int azienda) {
    fnScriviMessaggioReport(
        azienda,
        "Per i dipendenti di seguito elencati, nelle giornate contrassegnate dalla copertura "
        "MV4/MV5, occorre valorizzare il campo \"Id.1\" con il codice fiscale del soggetto per "
        "cui si usufruisce dei permessi.");
}

void sbMessaggioEsoneroL92_2012(int azienda) {
    fnScriviMessaggioReport(
        azienda,
        "I dipendenti di seguito elencati, risultano soggetti all'esonero contributivo previsto "
        "dall'articolo 4, commi da 8 a 11 della Legge 92/2012.\n"
        "Questa tipologia di esonero non e' compatibile con l'esonero previsto dalla Legge "
        "178/2020 - Assunzione/Trasformazione giovani under 36 (GI36/GI48) e articolo 1, comma "
        "297 Legge 197/2022 - Assunzione/Trasformazione giovani under 36 (EG36/EG48). Di "
        "conseguenza, quest'ultimo esonero non sar\xe0 riportato.");
}

ScriviMessaggioLista fnMessaggioListaLavTmp(int tipo) {
    switch (tipo) {
        case LISTA_QUALIFICA_INCOMPATIBILE:
            return [](int azienda, const char*) { sbMessaggioQualificaIncompatibile(azienda); };
        case LISTA_DECORRENZA_SETTORE:
            return [](int azienda, const char*) { sbMessaggioDecorrenzaSettore(azienda); };
        case LISTA_QUINQUENNIO_MOBILE:
            return [](int azienda, const char*) { sbMessaggioQuinquennioMobile(azienda); };
        case LISTA_FERIE_ROL:
            return sbMessaggioFerieRol;
        case LISTA_TABELLA_INDENNITA_INPS:
            return [](int azienda, const char*) { sbMessaggioTabellaIndennita(azienda); };
        case LISTA_TABELLA_IDENTIFICATIVO_SETTORE:
            return [](int azienda, const char*) { sbMessaggioTabellaSettore(azienda); };
        case LISTA_COPERTURA_MV4_MV5:
            return [](int azienda, const char*) { sbMessaggioCoperturaMV4_MV5(azienda); };
        case LISTA_ESONERO_L92_2012:
            return [](int azienda, const char*) { sbMessaggioEsoneroL92_2012(azienda); };
        default:
            return nullptr;
    }
}

}  // namespace kal::filing
