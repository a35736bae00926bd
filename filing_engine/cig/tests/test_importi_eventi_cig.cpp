// The amounts of the authorised CIG events credited in a worker's week records: the events noted
// in the work folder's temporary archive that fall in the record's weeks carrying their code,
// each valued at the pay the worker lost on the pay items its payslips link to it (never the
// allowance those items pay); the fall-backs of "CSR"/"CGS" to "SLR"
// and of a previous-period record to its own month; and the previous-period amounts over
// evcigtm3.

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/calendar/date_finestra.hpp"
#include "filing_engine/cig/importi_eventi_cig.hpp"
#include "filing_engine/cig/importi_eventi_periodo.hpp"
#include "filing_engine/cig/importo_evento_cig.hpp"
#include "filing_engine/cig/tests/test_eventi_cig_supporto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/rbuste.hpp"

namespace kal::filing {
namespace {

using namespace prova_eventi_cig;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
// A second supplement item of the payslip, extraordinary CIG.
constexpr int VOCE_ALTRA = VOCE_CIGST;

int settimana(int anno, int mese, int giorno) {
    char d[4];
    core::salvaInt32(d, core::numeroGiorno(anno, mese, giorno));
    return fnProgressivoSettimana(d);
}

class ImportiEventiCig : public FixtureEventiCig {
  protected:
    void SetUp() override {
        FixtureEventiCig::SetUp();
        radice.cartellaDati("/usr/lav/0001");
        creaArchivio("tele_r", "/usr/lav/0001/tele_r");
        aggiungiRecord("/usr/pag/0001/buste", b);
        // The June payslip (12.50 an hour) pays 20 hours of ordinary CIG (200.00 of allowance)
        // and 4 of extraordinary CIG (40.00).
        CostruttoreRecord c("cbuste");
        c.testo("CB_TIPO", "C").byte(1, b.substr(1, 9));
        c.intero("CB_CODICE", VOCE_CIGOR, 0)
            .decimale("CB_QUANTITA", "20", 0)
            .decimale("CB_IMPORTO", "200", 0);
        c.intero("CB_CODICE", VOCE_ALTRA, 1)
            .decimale("CB_QUANTITA", "4", 1)
            .decimale("CB_IMPORTO", "40", 1);
        aggiungiRecord("/usr/pag/0001/cbuste", c.dati());
        // The contract's 13 monthly pays: an hour of supplement loses the hourly pay with the
        // 13th month's share, 12.50 x 13 / 12 = 13.54167; 20 hours lose 270.83, 4 hours 54.17
        // (not the 250.00 and 50.00 of the hourly pay alone, nor the allowance).
        std::string nuovo(2048, '\0');
        std::memcpy(nuovo.data(), b.data(), static_cast<std::size_t>(pds::buste::BU_NUMERO.fine()));
        namespace ab = pds::abuste;
        *pds::posto(nuovo.data(), ab::AB_TIPO) = 'E';
        pds::setDec(nuovo.data(), ab::AB_NC_MENSILITA, dec("13"));
        aggiungiRecord("/usr/pag/0001/abuste", nuovo);
    }
    // Event `numero` of June 2024 (type 1) from `dal` to `al`, linked by the June payslip's
    // row `progressivo` to item `voce`, and noted in `archivio` under `codice`.
    void registraEvento(int numero, int32_t dal, int32_t al, const char* codice,
                        const char* archivio = "evcigtmp", int voce = VOCE_CIGOR) {
        std::string e = evento(1).intero("EC_EVENTO", numero).dati();
        pds::setData(e.data(), pds::evcig::EC_PERIODO_INIZIO, dal);
        pds::setData(e.data(), pds::evcig::EC_PERIODO_FINE, al);
        aggiungiRecord("/usr/pag/0001/evcig", e);
        std::string r(2048, '\0');
        namespace eb = pds::evcigbs;
        std::memcpy(r.data(), b.data(), static_cast<std::size_t>(pds::buste::BU_NUMERO.fine()));
        *pds::posto(r.data(), eb::EB_TIPO) = 'A';
        pds::setIntero(r.data(), eb::EB_TIPO_CIG, 1);
        pds::setIntero(r.data(), eb::EB_PROGRESSIVO, numero);
        pds::setIntero(r.data(), eb::EB_EVENTO, numero);
        pds::setIntero(r.data(), eb::EB_CAUSALE, voce);
        aggiungiRecord("/usr/pag/0001/evcigbs", r);
        ASSERT_EQ(fnScriviEvCigTemporaneo(archivio, e.data(), codice), 0);
    }
    // A week record of the worker: kind, own month of 2024, weeks (number, coverage, codes) and
    // the month's codes with their amounts.
    struct Settimana {
        int numero;
        char copertura;
        const char* codici;
    };
    static std::string teleR(const char* tipo, int mese, std::vector<Settimana> settimane,
                             std::vector<std::pair<const char*, const char*>> eventi) {
        std::string r = prova::recordTele("tele_r", tipo, 2024, mese, POSIZIONE, LAVORATORE);
        namespace tr = pds::tele_r;
        char* p = r.data();
        for (int n = 0; n < tr::TR_SETTIMANA_NUMERO.ripetizioni; ++n) {
            pds::setIntero(p, tr::TR_SETTIMANA_NUMERO, 0, n);
            pds::setTesto(p, tr::TR_SETTIMANA_TIPO, "", n);
            pds::setTesto(p, tr::TR_SETTIMANA_EVENTI, "", n);
        }
        for (int i = 0; i < tr::TR_EVENTO_CODICE.ripetizioni; ++i) {
            pds::setTesto(p, tr::TR_EVENTO_CODICE, "", i);
            pds::setDec(p, tr::TR_EVENTO_IMPORTO, *Dec::daTesto("0"), i);
        }
        for (std::size_t k = 0; k < settimane.size(); ++k) {
            const int n = static_cast<int>(k);
            pds::setIntero(p, tr::TR_SETTIMANA_NUMERO, settimane[k].numero, n);
            *pds::posto(p, tr::TR_SETTIMANA_TIPO, n) = settimane[k].copertura;
            pds::setTesto(p, tr::TR_SETTIMANA_EVENTI, settimane[k].codici, n);
        }
        for (std::size_t k = 0; k < eventi.size(); ++k) {
            const int i = static_cast<int>(k);
            std::memcpy(pds::posto(p, tr::TR_EVENTO_CODICE, i), eventi[k].first,
                        tr::TR_EVENTO_CODICE.lunghezza);
            pds::setDec(p, tr::TR_EVENTO_IMPORTO, *Dec::daTesto(eventi[k].second), i);
        }
        return r;
    }
    // The amounts of the month's codes, as "code amount;".
    static std::string importi(const std::string& r) {
        std::string esito;
        namespace tr = pds::tele_r;
        for (int i = 0; i < tr::TR_EVENTO_CODICE.ripetizioni; ++i) {
            const std::string codice(pds::testo(r.data(), tr::TR_EVENTO_CODICE, i));
            const Dec importo = pds::dec(r.data(), tr::TR_EVENTO_IMPORTO, i);
            if (codice == "   " && importo.zero()) continue;
            esito += codice + " " + importo.testo(2) + ";";
        }
        return esito;
    }
    std::string mtele = prova::recordTele("mtele", "DC", 2024, 6, POSIZIONE, LAVORATORE);
    const int settimana10 = settimana(2024, 6, 10);
};

TEST_F(ImportiEventiCig, ImportoDellEventoDalleVociCollegate) {
    registraEvento(EVENTO, core::numeroGiorno(2024, 6, 10), core::numeroGiorno(2024, 6, 14), "CSR");
    registraEvento(8, core::numeroGiorno(2024, 6, 10), core::numeroGiorno(2024, 6, 14), "CSR",
                   "evcigtmp", 999);  // the payslip has no such item
    char importo[7];
    std::string e = evento(1).dati();
    EXPECT_EQ(
        fnImportoEventoCig(par.data(), azienda.data(), dip.data(), mtele.data(), e.data(), importo),
        1);
    // The 20 hours at 13.54167, not the 200.00 of allowance.
    EXPECT_EQ(Dec::carica(importo, 7).testo(2), "270.83");
    pds::setIntero(e.data(), pds::evcig::EC_EVENTO, 8);
    EXPECT_EQ(
        fnImportoEventoCig(par.data(), azienda.data(), dip.data(), mtele.data(), e.data(), importo),
        0);
    EXPECT_TRUE(Dec::carica(importo, 7).zero());
    pds::setIntero(e.data(), pds::evcig::EC_POSIZIONE, 2);  // another INPS position
    pds::setIntero(e.data(), pds::evcig::EC_EVENTO, EVENTO);
    EXPECT_EQ(
        fnImportoEventoCig(par.data(), azienda.data(), dip.data(), mtele.data(), e.data(), importo),
        0);
}

// A solidarity-contract event (type 11) is valued on the items the payslip's slots tie to its
// number: slot 2 ties the 4 hours of the second item to event 12, which lose 4 x 13.54167 = 54.17;
// event 13, which no slot names, finds nothing.
TEST_F(ImportiEventiCig, EventoDiSolidarietaDalleVociDeiSuoiSlot) {
    namespace rb = pds::rbuste;
    std::string r(2048, '\0');
    std::memcpy(r.data(), b.data(), static_cast<std::size_t>(pds::buste::BU_NUMERO.fine()));
    *pds::posto(r.data(), rb::RB_TIPO) = 'R';
    pds::setIntero(r.data(), rb::RB_EVENTO_FONDO, 12, 1);
    pds::setIntero(r.data(), rb::RB_CAUSALE_FONDO, VOCE_ALTRA, 1);
    aggiungiRecord("/usr/pag/0001/rbuste", r);
    char importo[7];
    std::string e = evento(11).intero("EC_EVENTO", 12).dati();
    EXPECT_EQ(
        fnImportoEventoCig(par.data(), azienda.data(), dip.data(), mtele.data(), e.data(), importo),
        1);
    EXPECT_EQ(Dec::carica(importo, 7).testo(2), "54.17");
    pds::setIntero(e.data(), pds::evcig::EC_EVENTO, 13);
    EXPECT_EQ(
        fnImportoEventoCig(par.data(), azienda.data(), dip.data(), mtele.data(), e.data(), importo),
        0);
    EXPECT_TRUE(Dec::carica(importo, 7).zero());
}

TEST_F(ImportiEventiCig, EventiDelCodiceNelleSettimane) {
    // An event from 28 June to 2 July counts for the week of the 28th and for that of the 2nd.
    registraEvento(EVENTO, core::numeroGiorno(2024, 6, 28), core::numeroGiorno(2024, 7, 2), "CSR");
    struct Caso {
        const char* descrizione;
        Settimana settimana;
        const char* lista;
        const char* codiceSettimane;
        int filtro;
        int atteso;
    } casi[] = {
        {"week of the 28th", {settimana(2024, 6, 28), '1', "CGOCSR"}, "CSR", "CSR", -1, 1},
        {"week of the 2nd", {settimana(2024, 7, 2), '1', "CSR"}, "CSR", "CSR", -1, 1},
        {"an earlier week", {settimana10, '1', "CSR"}, "CSR", "CSR", -1, 0},
        {"a week without events", {settimana(2024, 6, 28), 'X', "CSR"}, "CSR", "CSR", -1, 0},
        {"the week lacks the code", {settimana(2024, 6, 28), '1', "CGO"}, "CSR", "CSR", -1, 0},
        {"a code after a blank", {settimana(2024, 6, 28), '1', "   CSR"}, "CSR", "CSR", -1, 0},
        {"another list code", {settimana(2024, 6, 28), '1', "CSR"}, "SLR", "CSR", -1, 0},
        {"the event's number", {settimana(2024, 6, 28), '1', "CSR"}, "CSR", "CSR", EVENTO, 1},
        {"another number", {settimana(2024, 6, 28), '1', "CSR"}, "CSR", "CSR", 8, 0},
    };
    for (const Caso& c : casi) {
        const std::string r = teleR("RC", 6, {c.settimana}, {});
        char totale[7];
        EXPECT_EQ(fnImportoEventiCigCodice(par.data(), azienda.data(), dip.data(), mtele.data(),
                                           r.data(), 6, 2024, c.lista, c.codiceSettimane, c.filtro,
                                           totale, "evcigtmp"),
                  c.atteso)
            << c.descrizione;
        EXPECT_EQ(Dec::carica(totale, 7).testo(2), c.atteso ? "270.83" : "0.00") << c.descrizione;
    }
    char totale[7];
    const std::string r = teleR("RC", 6, {{settimana(2024, 6, 28), '1', "CSR"}}, {});
    EXPECT_EQ(fnImportoEventiCigCodice(par.data(), azienda.data(), dip.data(), mtele.data(),
                                       r.data(), 5, 2024, "CSR", "CSR", -1, totale, "evcigtmp"),
              0)
        << "events noted for another month";
    EXPECT_EQ(fnImportoEventiCigCodice(par.data(), azienda.data(), dip.data(), mtele.data(),
                                       r.data(), 6, 2024, "CSR", "CSR", -1, totale, "evcigtm9"),
              0)
        << "no such archive";
}

TEST_F(ImportiEventiCig, ImportiScrittiNeiRecordDelLavoratore) {
    registraEvento(EVENTO, core::numeroGiorno(2024, 6, 10), core::numeroGiorno(2024, 6, 14), "CSR");
    registraEvento(8, core::numeroGiorno(2024, 6, 17), core::numeroGiorno(2024, 6, 18), "SLR",
                   "evcigtmp", VOCE_ALTRA);
    // An event of June whose first day lies in May, for the previous-period record of May.
    registraEvento(9, core::numeroGiorno(2024, 5, 27), core::numeroGiorno(2024, 5, 31), "CGO",
                   "evcigtmp", VOCE_ALTRA);
    const int settimana17 = settimana(2024, 6, 17);
    const int settimana27 = settimana(2024, 5, 27);
    std::string rc = teleR("RC", 6, {{settimana10, '1', "CSR"}, {settimana17, '1', "CGS"}},
                           {{"CSR", "1.00"}, {"CGS", "0"}, {"MAL", "7.00"}});
    std::string rp = teleR("RP", 6, {{settimana27, '1', "CGO"}}, {{"CGO", "3.00"}});
    pds::setIntero(rp.data(), pds::tele_r::TR_ANNO_RIFERIMENTO, 2024);
    pds::setIntero(rp.data(), pds::tele_r::TR_MESE_RIFERIMENTO, 5);
    std::string altro = prova::recordTele("tele_r", "RC", 2024, 6, POSIZIONE, "ALTRO");
    std::memcpy(pds::posto(altro.data(), pds::tele_r::TR_EVENTO_CODICE), "CSR", 3);
    for (const std::string* r : {&rc, &rp, &altro})
        aggiungiRecord("/usr/lav/0001/tele_r", *r);

    EXPECT_EQ(sbValorizzaImportiEventiTeleR(par.data(), azienda.data(), dip.data(), mtele.data()),
              0);
    std::vector<std::string> letti;
    for (const std::string& r : prova::tutti("/usr/lav/0001/tele_r"))
        letti.push_back(std::string(pds::testo(r.data(), pds::tele_r::TR_TIPO)) + " " +
                        std::string(pds::testo(r.data(), pds::tele_r::TR_LAVORATORE).substr(0, 5)) +
                        " " + importi(r));
    EXPECT_EQ(letti, (std::vector<std::string>{
                         "RC ALTRO CSR 0.00;",
                         "RC RSSMR CSR 270.83;CGS 54.17;MAL 7.00;",
                         "RP RSSMR CGO 57.17;",
                     }))
        << "CSR from its events, CGS from SLR, the May record adds its own month's events";
}

TEST(ImportiEventiCigSenzaArchivio, TeleRNonApribile) {
    testing::RadiceTemporanea radice{false};
    testing::PromptScriptato prompt;
    const std::string par = prova::parametri(2024, 6);
    const std::string mtele = prova::recordTele("mtele", "DC", 2024, 6, POSIZIONE, LAVORATORE);
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0001/tele_r");
    EXPECT_EQ(sbValorizzaImportiEventiTeleR(par.data(), nullptr, nullptr, mtele.data()), 1);
}

TEST_F(ImportiEventiCig, ImportiDelRecordDelPeriodoPrecedente) {
    ASSERT_EQ(fnCreaArchivioTemporaneo("evcigtm3", et::tracciato.lunghezza), 0);
    // Event 7 (CSR, first day in May) noted in June; event 8 (SLR) of the week of 17 June.
    registraEvento(EVENTO, core::numeroGiorno(2024, 5, 27), core::numeroGiorno(2024, 5, 31), "CSR",
                   "evcigtm3");
    registraEvento(8, core::numeroGiorno(2024, 6, 17), core::numeroGiorno(2024, 6, 18), "SLR",
                   "evcigtm3", VOCE_ALTRA);
    const int settimana27 = settimana(2024, 5, 27);
    const int settimana17 = settimana(2024, 6, 17);
    struct Caso {
        const char* descrizione;
        const char* tipo;
        int meseCorrezione;
        std::vector<Settimana> settimane;
        std::vector<std::pair<const char*, const char*>> eventi;
        const char* atteso;
    } casi[] = {
        {"the correction period has none: the key's period is added",
         "RP",
         5,
         {{settimana27, '1', "CSR"}},
         {{"CSR", "5.00"}},
         "CSR 275.83;"},
        {"no events and no covered week: the code goes",
         "RP",
         5,
         {{settimana27, 'X', "CSR"}},
         {{"CSR", "5.00"}},
         ""},
        {"CGS takes the SLR events of its own period",
         "RC",
         0,
         {{settimana17, '1', "CGS"}},
         {{"CGS", "0"}},
         "CGS 54.17;"},
        {"once a code is resolved the next ones keep their amount",
         "RC",
         0,
         {{settimana17, '1', "SLRCGS"}},
         {{"SLR", "0"}, {"CGS", "2.00"}},
         "SLR 54.17;CGS 2.00;"},
    };
    for (const Caso& c : casi) {
        std::string r = teleR(c.tipo, 6, c.settimane, c.eventi);
        if (c.meseCorrezione != 0) {
            pds::setIntero(r.data(), pds::tele_r::TR_ANNO_RIFERIMENTO, 2024);
            pds::setIntero(r.data(), pds::tele_r::TR_MESE_RIFERIMENTO, c.meseCorrezione);
        }
        sbImportiEventiRecordPeriodo(par.data(), azienda.data(), dip.data(), mtele.data(),
                                     r.data());
        EXPECT_EQ(importi(r), c.atteso) << c.descrizione;
    }
}

}  // namespace
}  // namespace kal::filing
