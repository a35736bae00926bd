/*
 * Holds a fixed table of termination codes and their descriptions and serves it in two ways. One
 * function copies the table into a static list, header first, and the other fills a temporary list
 * the same way and searches it for a code. The look-up therefore accepts exactly what the list
 * shows, and a change to the table reaches both at once. Nothing is kept between calls.
 */
#include "filing_desk/core/tipi_cessazione.hpp"

#include <array>
#include <utility>

namespace kal::desk {

namespace {

// Code and description of each type; a description of several lines keeps its line breaks.
constexpr std::array<std::pair<const char*, const char*>, 33> tipiCessazione = {{
    {"1A", "Licenziamento individuale per giustificato motivo oggettivo"},
    {"1B", "Dimissioni"},
    {"1C", "Fine contratto"},
    {"1D",
     "Licenziamento per giusta causa, a seguito di licenziamento disciplinare, per\r\ngiustificato "
     "motivo soggettivo"},
    {"1E",
     "Cessazione della contribuzione figurativa correlata per i dipendenti FS.\r\nIl codice è "
     "utilizzato solo nel mese di fine correlata"},
    {"1F",
     "Conclusione del periodo di regolarizzazione di emersione ai sensi dell'art. 5\r\nD.Lgs. "
     "109/2012. Circolari n. 113 del 14/9/2012 e n. 118 del 28/9/2012"},
    {"1G", "Risoluzione consensuale"},
    {"1H",
     "Risoluzione consensuale ex art. 7, comma 7, L. 604/1966, come modificato\r\ndalla L. "
     "92/2012, oppure ex art. 14, comma 3, D.L. n. 104/2020"},
    {"1L", "Licenziamento per esodo incentivato (art. 4, commi 1-7 ter, L. 92/2012)"},
    {"1M", "Licenziamento per cambio appalto (art. 2 co. 34, lett. a L. 92/2012)"},
    {"1N",
     "Interruzione di rapporti di lavoro a tempo indeterminato, nel settore edile, "
     "per\r\ncompletamento delle attività e chiusura di cantiere"},
    {"1P", "Licenziamento per cambio gestore ex art. 2, D.I. 21/04/2011"},
    {"1Q", "Licenziamento collettivo da parte di datore di lavoro soggetto alla CIGS"},
    {"1R",
     "Licenziamento con esonero dal versamento del contributo ex art. 2, comma\r\n31 e 32 legge n. "
     "92/2012, ai sensi dell'art. 32 comma, 1 lettera a) del D.Lgs\r\nn. 150/2015"},
    {"1S",
     "Dimissioni per giusta causa o intervenute durante il periodo tutelato di maternità e del "
     "lavoratore padre\r\nai sensi dell'art. 55 del D.lgs. n.151/2001"},
    {"1T", "Recesso del datore di lavoro ai sensi degli articoli 2118 c.c. e 2119 c.c."},
    {"1U",
     "Licenziamento collettivo da parte di datore di lavoro non soggetto alla CIGS\r\novvero da "
     "parte di datore di lavoro soggetto alla CIGS che ha avviato le\r\nprocedure di licenziamento "
     "collettivo entro il 20/10/2017"},
    {"1V",
     "Recesso del datore di lavoro durante o al termine del periodo di prova o al\r\ntermine del "
     "periodo di formazione dell'apprendista di cui all'articolo 42, comma 4,\r\ndel D.Lgs 15 "
     "giugno 2015, n. 8"},
    {"1Z",
     "Interruzione del rapporto di lavoro di beneficiario di integrazione salariale \r\nex art. 44 "
     "del D.L. n. 109/2018 non soggetta al c. d. ticket di licenziamento."},
    {"2",
     "Variazioni aziendali che comportano la cessazione e la conseguente\r\npresa in carico del "
     "lavoratore su una diversa matricola, nell'ambito dello\r\nstesso soggetto giuridico"},
    {"2A",
     "Interruzione del rapporto di lavoro a seguito di accordo collettivo aziendale,\r\nstipulato "
     "dalle organizzazioni sindacali comparativamente più rappresentative\r\na livello nazionale, "
     "di incentivo alla risoluzione del rapporto di lavoro"},
    {"2E",
     "Cessazione del rapporto di lavoro per i dipendenti FS ed accesso al Fondo\r\ndi Solidarietà, "
     "con conseguente inizio di contribuzione figurativa correlata"},
    {"2T",
     "Cessazione e conseguente assunzione in carico di lavoratori a seguito di\r\ntrasferimento "
     "d'azienda o di ramo di essa, a seguito di cessione individuale\r\ndi contratto da parte di "
     "un'altra azienda ovvero di passaggio diretto\r\nnell'ambito di gruppo d'imprese che "
     "comportano comunque il cambio di\r\nsoggetto giuridico"},
    {"3", "Sospensione"},
    {"3D", "Sospensione da distacco sindacale (Messaggio n. 3971/2019)"},
    {"3E", "Sospensione per aspettativa elettorale"},
    {"3S", "Sospensione per aspettativa sindacale"},
    {"4", "Decesso"},
    {"5",
     "Cessazione della fruizione della prestazione di esodo art. 4, commi da 1 a 7\r\nter, L. n. "
     "92/2012, per i soggetti con decorrenza inframese del trattamento\r\npensionistico"},
    {"5A",
     "Risoluzione del rapporto di lavoro ai sensi dell'art. 189 del Codice della crisi d'impresa e "
     "dell'insolvenza"},
    {"5B",
     "Dimissioni per giusta causa ai sensi dell'art.189 del Codice della crisi d'impresa e "
     "dell'insolvenza"},
    {"5C",
     "Licenziamento individuale ai sensi dell'art.189 del Codice della crisi d'impresa e "
     "dell'insolvenza"},
    {"9", "Altre motivazioni"},
}};

}  // namespace

// Rows are added to whatever `lista` already holds, since nothing is cleared here; pass a fresh
// list to avoid repeated rows. The title depends on `tipo`, the rows do not.
void sbCaricaVistaTipoCessazione(ui::VistaStatica& lista, int tipo) {
    if (tipo == 1)
        lista.ImpostaTitolo("Tipo cessazione Uniemens");
    else if (tipo == 2)
        lista.ImpostaTitolo("Tipo cessazione");
    int opzione = 0;
    // The header row goes in with 0 as its second argument and the data rows below with 1. Code
    // and description travel as one string split by Separatore(), so the header must have the same
    // two parts as the rows.
    lista.AggiungiRiga(std::string("Codice") + ui::VistaStatica::Separatore() + "Descrizione", 0,
                       opzione);
    for (const auto& [codice, descrizione] : tipiCessazione) {
        // Set back to 0 before each row, so that every call starts from the same value whatever
        // the previous one may have left in the variable.
        opzione = 0;
        // A row is the code, the separator and the description: type "4" gives "4", the separator,
        // then "Decesso". The std::string around `codice` is needed because the table holds plain
        // char pointers, which cannot be joined with +.
        lista.AggiungiRiga(std::string(codice) + ui::VistaStatica::Separatore() + descrizione, 1,
                           opzione);
    }
}

// Builds the whole list again on each call, which is acceptable for a table this small and keeps
// the check free of shared state.
bool fnDescrizioneTipoCessazione(const std::string& valore, std::string& descrizione) {
    ui::VistaStatica lista;
    // Kind 0 leaves the list without a title; it is searched here and not shown.
    sbCaricaVistaTipoCessazione(lista, 0);
    // The search writes into this local of 512 characters rather than into the caller's string,
    // which is how `descrizione` stays unchanged when the code is not found. A description added
    // to the table should fit in that length.
    std::string trovata(512, ' ');
    if (!lista.CercaCodice(valore, trovata)) return false;
    descrizione = trovata;
    return true;
}

}  // namespace kal::desk
