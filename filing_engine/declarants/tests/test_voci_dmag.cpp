// The agricultural tests and sums over a payslip's pay items: personalisation sums, the payslip
// that gives no element, notice and additional-pay classes, CONOR items, the dated exemption
// rules and the pro-rata of the 2022/2023 incentive.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/chiave_busta_prova.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/voci_dmag.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/cella_evento_dmag.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busres30.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/busta_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace da = pds::dipa;

constexpr int DIPENDENTE = 5;

struct Voce {
    int codice;
    const char* importo;
    const char* quantita = "0";
    char flag = ' ';
    int32_t dal = 0, al = 0;
};

class VociDmag : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base"})
            radice_.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        for (const char* a : {"buste", "cbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        // Definitions: code, personalisation, sub-code, unit, class byte, flag at 129.
        definisci(101, "PREAV ");
        definisci(102, "PREAVX");
        definisci(103, "RITTFR");
        definisci(104, "RITTFX");
        definisci(105, "DMAGRI");
        definisci(106, "GARGIO", "DD16");
        definisci(107, "GARGIO", "DDSB");
        definisci(108, "GARGIO", "XXXX");
        definisci(109, "CORRIN", "ASPI");
        definisci(110, "CORRIN", "LICE");
        definisci(111, "CORRIN", "ALTR");
        definisci(112, "      ", "    ", ' ', '2');
        definisci(113, "      ", "    ", ' ', '4');
        definisci(114, "CONOR ", "S123", 'G', ' ', '4');
        definisci(115, "CONOR ", "S123", 'H', ' ', '2');
        definisci(116, "CONOR ", "S123", 'G', ' ', '2');
        definisci(117, "CGDFI ");
        definisci(118, "CIGFI ");
        definisci(119, "TREDIX");
        definisci(120, "INAOMT");
        definisci(121, "INFAMT");
        definisci(10543, "CONOR ", "    ", 'G');
        definisci(10547, "CONOR ", "    ", 'G');
    }

    static void definisci(int codice, const char* personalizzazione,
                          const char* sottocodice = "    ", char unita = ' ', char classe = ' ',
                          char flag = ' ') {
        std::string r = testing::CostruttoreRecord("causa")
                            .testo("CA_TIPO", " ")
                            .intero("CA_CODICE", codice)
                            .testo("CA_CLASSE", personalizzazione)
                            .testo("CA_CODICE_DM10", sottocodice)
                            .dati();
        pds::setTesto(r.data(), pds::causa::CA_UNITA, std::string(1, unita));
        pds::setTesto(r.data(), pds::causa::CA_GRUPPO, std::string(1, classe));
        pds::setTesto(r.data(), pds::causa::CA_CATEGORIA, std::string(1, flag));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", r), 0);
    }

    // The pay-item record of the items.
    static std::string causali(const std::string& busta, const std::vector<Voce>& voci) {
        std::string c(cb::tracciato.lunghezza, '\0');
        pds::setTesto(c.data(), cb::CB_TIPO, "C");
        pds::setIntero(c.data(), cb::CB_ANNO, pds::intero(busta.data(), bu::BU_ANNO));
        pds::setIntero(c.data(), cb::CB_DIPENDENTE, pds::intero(busta.data(), bu::BU_DIPENDENTE));
        pds::setIntero(c.data(), cb::CB_MESE, pds::intero(busta.data(), bu::BU_MESE));
        pds::setTesto(c.data(), cb::CB_GENERE, pds::testo(busta.data(), bu::BU_GENERE));
        pds::setIntero(c.data(), cb::CB_NUMERO, pds::intero(busta.data(), bu::BU_NUMERO));
        for (std::size_t n = 0; n < voci.size(); ++n) {
            const int i = static_cast<int>(n);
            pds::setIntero(c.data(), cb::CB_CODICE, voci[n].codice, i);
            pds::setDec(c.data(), cb::CB_IMPORTO, kal::testing::dec(voci[n].importo), i);
            pds::setDec(c.data(), cb::CB_QUANTITA, kal::testing::dec(voci[n].quantita), i);
            pds::setTesto(c.data(), cb::CB_PERIODO_CONGEDO, std::string(1, voci[n].flag), i);
            pds::setData(c.data(), cb::CB_DATA_INIZIO, voci[n].dal, i);
            pds::setData(c.data(), cb::CB_DATA_FINE, voci[n].al, i);
        }
        return c;
    }

    // A payslip with its pay items stored.
    std::string busta(char genere, const std::vector<Voce>& voci, char sottogenere = ' ') {
        std::string b = kal::testing::busta(2024, DIPENDENTE, 5, genere, ++numero_);
        pds::setTesto(b.data(), bu::BU_SOTTOGENERE, std::string(1, sottogenere));
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", causali(b, voci)), 0);
        return b;
    }

    static std::string importo(const std::string& totale) {
        return Dec::carica(totale.data(), 7).testo(2);
    }

    testing::RadiceTemporanea radice_{true};
    testing::PromptScriptato prompt_;
    int numero_ = 0;
};

TEST_F(VociDmag, ClassiPreavvisoEMensilita) {
    struct Caso {
        char genere, sottogenere;
        const char* personalizzazione;
        int atteso;
    } casi[] = {
        {'B', ' ', "PREAV ", 1}, {'B', ' ', "PREAVX", 1}, {'A', 'N', "PREAVX", 2},
        {'B', ' ', "RITTFR", 1}, {'B', ' ', "RITTFX", 0}, {'B', ' ', "DMAGRI", 1},
        {'A', 'N', "DMAGRI", 0}, {'B', ' ', "TREDIX", 1}, {'C', ' ', "DANT15", 3},
        {'L', 'N', "DET13P", 3}, {'C', ' ', "DMAGRI", 0}, {'I', ' ', "PREAV ", 0},
        {'B', ' ', "QUATTM", 1}, {'B', ' ', "INDENN", 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(fnClasseVocePreavvisoMensilita(c.genere, c.sottogenere, c.personalizzazione),
                  c.atteso)
            << c.genere << c.sottogenere << " " << c.personalizzazione;

    std::string totale = prova::dec7("1");
    sbTotalePreavvisoMensilita(busta('B', {{101, "10"}, {104, "20"}, {105, "30"}}).data(),
                               totale.data());
    EXPECT_EQ(importo(totale), "41.00");
}

TEST_F(VociDmag, BustaSenzaVociAgricole) {
    struct Caso {
        char genere, sottogenere;
        std::vector<Voce> voci;
        int giorni;
        const char* imponibile;
        int atteso;
        const char* perche;
    } casi[] = {
        {'B', ' ', {{111, "5"}}, 0, "0", 1, "no listed item"},
        {'B', ' ', {{111, "5"}}, 3, "0", 0, "days"},
        {'C', ' ', {}, 0, "0", 0, "termination kind"},
        {'A', 'Q', {}, 0, "0", 0, "sub-kind Q"},
        {'A', ' ', {}, 0, "100", 0, "kind A with amount"},
        {'A', ' ', {}, 0, "0", 1, "kind A without amount"},
        {'B', ' ', {{102, "5"}}, 0, "0", 0, "PREAV on five letters"},
        {'B', ' ', {{112, "5"}}, 0, "0", 0, "no personalisation, class 2"},
        {'B', ' ', {{113, "5"}}, 0, "0", 1, "no personalisation, class 4"},
        {'B', ' ', {{999, "5"}}, 0, "0", 1, "undefined item skipped"},
    };
    for (const Caso& c : casi) {
        std::string b = busta(c.genere, c.voci, c.sottogenere);
        pds::setIntero(b.data(), bu::BU_GIORNI, c.giorni);
        pds::setDec(b.data(), bu::BU_IMPONIBILE_CONTRIBUTI, kal::testing::dec(c.imponibile));
        EXPECT_EQ(fnBustaSenzaVociDmag(b.data()), c.atteso) << c.perche;
    }
    // Without pay-item record the walk is skipped.
    std::string senza = kal::testing::busta(2024, DIPENDENTE, 9, 'B', 1);
    EXPECT_EQ(fnBustaSenzaVociDmag(senza.data()), 1);
    pds::setTesto(senza.data(), bu::BU_GENERE, "A");
    pds::setDec(senza.data(), bu::BU_IMPONIBILE_CONTRIBUTI, kal::testing::dec("1"));
    EXPECT_EQ(fnBustaSenzaVociDmag(senza.data()), 0);
}

TEST_F(VociDmag, SommePerPersonalizzazione) {
    const std::string b =
        busta('B', {{106, "1"}, {108, "2"}, {107, "4"}, {109, "8"}, {110, "16"}, {111, "32"}});
    std::string totale = prova::dec7("0");
    std::string codice = "  ";
    EXPECT_EQ(sbTotaleGaranziaGiornaliera(b.data(), totale.data(), codice.data()), 1);
    EXPECT_EQ(importo(totale), "7.00");
    EXPECT_EQ(codice, "A8");  // the last matching item decides

    std::string aspi = prova::dec7("0"), lice = prova::dec7("0");
    EXPECT_EQ(sbTotaliCausaliAspiLice(b.data(), aspi.data(), lice.data()), 1);
    EXPECT_EQ(importo(aspi), "8.00");
    EXPECT_EQ(importo(lice), "16.00");

    EXPECT_EQ(fnTotaleVociDeinta(b.data(), nullptr), 0);
    // A payslip without pay-item record matches nothing.
    const std::string senza = kal::testing::busta(2024, DIPENDENTE, 9, 'B', 1);
    EXPECT_EQ(sbTotaleGaranziaGiornaliera(senza.data(), totale.data(), nullptr), 0);

    const std::string c = causali(b, {{10466, "3"}, {10465, "1"}, {10467, "5"}, {10466, "2"}});
    std::string t1 = prova::dec7("0"), t2 = prova::dec7("0"), t3 = prova::dec7("0");
    sbTotaliVoci10465(c.data(), t1.data(), t2.data(), t3.data());
    EXPECT_EQ(importo(t1) + " " + importo(t2) + " " + importo(t3), "1.00 5.00 5.00");

    const std::string cig = causali(b, {{105, "1"}, {117, "1"}});
    EXPECT_EQ(fnCercaPersonalizzazioneBusta(cig.data(), fnIsPersonalizzazioneCigFondo), 1);
    EXPECT_EQ(fnCercaPersonalizzazioneBusta(cig.data(), fnIsPersonalizzazioneCgdfi), 1);
    const std::string fondo = causali(b, {{118, "1"}});
    EXPECT_EQ(fnCercaPersonalizzazioneBusta(fondo.data(), fnIsPersonalizzazioneCgdfi), 0);
    EXPECT_EQ(fnCercaPersonalizzazioneBusta(fondo.data(), nullptr), 0);
}

// The parental-leave CONOR item: the first of the codes 10542 to 10546 gives its amount, days
// and dates once the payslip's new-adjustment and S data exist; the child's age code is "A2" only
// when the restitution rows give a fiscal code whose birth date precedes the leave.
TEST_F(VociDmag, VoceConorCongedoParentale) {
    for (const char* a : {"abuste", "sbuste", "busres30"})
        kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    std::string azienda(pds::ditte::tracciato.lunghezza, ' ');
    pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, prova::AZIENDA);
    const std::string b = kal::testing::busta(2024, DIPENDENTE, 5, 'B', 1);
    const int32_t dal = core::numeroGiorno(2024, 5, 6), al = core::numeroGiorno(2024, 5, 10);
    const std::string c = causali(b, {{10547, "999", "9", ' ', 0, 0},  // outside the leave codes
                                      {10543, "312.40", "5", ' ', dal, al}});
    struct Esito {
        int trovato;
        std::string totale, quantita, codice;
        int32_t dal, al;
    };
    auto leggi = [&] {
        Esito e{0, prova::dec7("0"), prova::dec7("0"), "  ", 0, 0};
        e.trovato = fnVoceConorCongedo(azienda.data(), b.data(), c.data(), e.totale.data(),
                                       &e.dal, &e.al, e.quantita.data(), e.codice.data());
        return e;
    };
    EXPECT_EQ(leggi().trovato, 0) << "without the payslip's new-adjustment and S data";

    auto compagno = [&](const char* archivio, const pds::Campo& tipo, const pds::Campo& anno,
                        int lunghezza, const char* lettera) {
        std::string r(static_cast<std::size_t>(lunghezza), '\0');
        pds::setTesto(r.data(), tipo, lettera);
        prova::copiaChiaveBusta(r, anno, b);
        ASSERT_EQ(kal::testing::aggiungiRecord(std::string("/usr/pag/0001/") + archivio, r), 0);
    };
    compagno("abuste", pds::abuste::AB_TIPO, pds::abuste::AB_ANNO, 2048, "E");
    compagno("sbuste", pds::sbuste::SB_TIPO, pds::sbuste::SB_ANNO, 4096, "S");
    Esito e = leggi();
    ASSERT_EQ(e.trovato, 1);
    EXPECT_EQ(importo(e.totale), "312.40");
    EXPECT_EQ(importo(e.quantita), "5.00");
    EXPECT_EQ(e.dal, dal);
    EXPECT_EQ(e.al, al);
    EXPECT_EQ(e.codice, "A1") << "no restitution row: no birth date";

    namespace rs = pds::busres30;
    std::string riga(static_cast<std::size_t>(rs::tracciato.lunghezza), ' ');
    pds::setTesto(riga.data(), rs::BR_TIPO, "A");
    prova::copiaChiaveBusta(riga, rs::BR_ANNO, b);
    pds::setIntero(riga.data(), rs::BR_PROGRESSIVO, 1);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/busres30", riga), 0);
    EXPECT_EQ(leggi().codice, "A1") << "a row without a code";
    pds::setIntero(riga.data(), rs::BR_PROGRESSIVO, 2);
    pds::setTesto(riga.data(), rs::BR_CODICE, "BNCLCU23C15H501X");  // born 15 March 2023
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/busres30", riga), 0);
    std::string fiscale(16, ' ');
    EXPECT_EQ(fnCodiceFiscaleVoceBusres30(prova::AZIENDA, nullptr, 10543, b.data(),
                                          fiscale.data()),
              1);
    EXPECT_EQ(fiscale, "BNCLCU23C15H501X");
    e = leggi();
    EXPECT_EQ(e.codice, "A2");
    EXPECT_EQ(importo(e.totale), "312.40");
}

TEST_F(VociDmag, VociConor) {
    std::string b = kal::testing::busta(2024, DIPENDENTE, 5, 'B', 1);
    pds::setDec(b.data(), bu::BU_ORE_GIORNALIERE, kal::testing::dec("8"));
    const int32_t d1 = core::numeroGiorno(2024, 5, 2), d2 = core::numeroGiorno(2024, 5, 10);
    const int32_t d3 = core::numeroGiorno(2024, 5, 20), d4 = core::numeroGiorno(2024, 5, 25);
    const std::string c = causali(b, {{114, "100", "3", 'S', d1, d2},   // flag 4: ignored
                                      {115, "50", "16", 'S', d3, d4},   // 16 hours = 2 days
                                      {116, "20", "1", 'S', d1, d2}});  // earlier end: kept latest
    std::string imp = prova::dec7("0"), giorni = prova::dec7("0"),
                date(pds::cella_evento_dmag::tracciato.lunghezza, '\0');
    EXPECT_EQ(fnVociConorCodice(b.data(), c.data(), "S123", imp.data(), giorni.data(), date.data()),
              1);
    EXPECT_EQ(importo(imp), "70.00");
    EXPECT_EQ(importo(giorni), "3.00");
    EXPECT_EQ(pds::data(date.data(), pds::cella_evento_dmag::CE_DATA_DAL), d3);
    EXPECT_EQ(pds::data(date.data(), pds::cella_evento_dmag::CE_DATA_AL), d4);
    EXPECT_EQ(fnVociConorCodice(b.data(), c.data(), "S119", imp.data(), giorni.data(), nullptr), 0);
}

TEST_F(VociDmag, VociInfamtInaomtPerTipoDiCollegamento) {
    kal::testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
    ASSERT_EQ(
        kal::testing::aggiungiRecord("/usr/pag/base/tabqu", testing::CostruttoreRecord("tabqu")
                                                                .testo("TQ_TIPO", "2")
                                                                .intero("TQ_CODICE", 1)
                                                                .dati()),
        0);
    const std::string ditta =
        testing::CostruttoreRecord("ditte").testo("DT_TIPO", "A").intero("DT_DITTA", 1).dati();
    std::string dipendente(2048, ' ');
    pds::setIntero(dipendente.data(), pds::dip::DIP_QUALIFICA, 1);
    pds::setTesto(dipendente.data(), pds::dip::DIP_CLASSE_ORARIO,
                  "1");  // hourly paid: days are hours / daily hours
    std::string b = busta('B', {{120, "10", "16"}, {121, "20", "8"}, {105, "40", "8"}});
    pds::setDec(b.data(), bu::BU_ORE_GIORNALIERE, kal::testing::dec("8"));
    const auto somma = [&](const char* attesi, int bit) {
        std::vector<std::string> t(4, prova::dec7("0"));
        EXPECT_EQ(fnVociInfamtInaomt(nullptr, ditta.data(), b.data(), dipendente.data(),
                                     t[0].data(), t[1].data(), t[2].data(), t[3].data()),
                  bit);
        EXPECT_EQ(importo(t[0]) + " " + importo(t[1]) + " " + importo(t[2]) + " " + importo(t[3]),
                  attesi);
    };
    // Not linked: both kinds in the first totals.
    EXPECT_EQ(fnTipoBustaCollegata(ditta.data(), b.data()), 1);
    somma("30.00 3.00 0.00 0.00", 1);
    // Linked to a kind N payslip marked 2: INFAMT apart.
    pds::setTesto(b.data(), bu::BU_MALATTIA, "S");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    std::string n = kal::testing::busta(2024, DIPENDENTE, 5, 'N', 1);
    pds::setTesto(n.data(), bu::BU_CHIAVE_COLLEGATA,
                  std::string_view(b.data(), bu::BU_CHIAVE_COLLEGATA.lunghezza));
    pds::setTesto(n.data(), bu::BU_SOTTOTIPO_ASSENZA, "2");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", n), 0);
    EXPECT_EQ(fnTipoBustaCollegata(ditta.data(), b.data()), 2);
    somma("10.00 2.00 20.00 1.00", 6);
    // Without the qualification row nothing is summed.
    pds::setIntero(dipendente.data(), pds::dip::DIP_QUALIFICA, 2);
    somma("0.00 0.00 0.00 0.00", 0);
}

TEST_F(VociDmag, CessazioneConPreavviso) {
    std::string p = prova::parametri(2024, 5);
    std::string dipendente(2048, '\0');
    pds::setIntero(dipendente.data(), pds::dip::DIP_NUMERO, DIPENDENTE);
    std::string posizione(2048, ' ');
    pds::setIntero(posizione.data(), pds::posagr::PA_POSIZIONE, 3);
    std::string totale = prova::dec7("9");
    std::string b = busta('B', {{101, "15"}});
    EXPECT_EQ(fnIsCessazioneConPreavviso(p.data(), dipendente.data(), posizione.data(), nullptr, 5,
                                         1, 0, totale.data(), b.data()),
              0);
    EXPECT_EQ(fnIsCessazioneConPreavviso(p.data(), dipendente.data(), posizione.data(), nullptr, 5,
                                         0, 0, totale.data(), b.data()),
              1);
    EXPECT_EQ(importo(totale), "15.00");
    std::string semplice = busta('B', {{105, "0"}});
    EXPECT_EQ(fnIsCessazioneConPreavviso(p.data(), dipendente.data(), posizione.data(), nullptr, 5,
                                         0, 0, totale.data(), semplice.data()),
              0);
    pds::setData(semplice.data(), bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 5, 31));
    EXPECT_EQ(fnIsCessazioneConPreavviso(p.data(), dipendente.data(), posizione.data(), nullptr, 5,
                                         0, 0, totale.data(), semplice.data()),
              1);
}

TEST_F(VociDmag, OreConorDellaGiornata) {
    kal::testing::creaArchivio("pres", "/usr/pag/0001/pres");
    kal::testing::creaArchivio("eventi", "/usr/pag/base/eventi");
    const auto evento = [](int codice, int causale) {
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/eventi",
                                               testing::CostruttoreRecord("eventi")
                                                   .testo("EV_TIPO", "A")
                                                   .intero("EV_CODICE", codice)
                                                   .intero("EV_CAUSALE", causale)
                                                   .dati()),
                  0);
    };
    evento(31, 114);  // CONOR S123 of flag 4: ignored
    evento(32, 116);  // CONOR S123
    std::string p = testing::CostruttoreRecord("pres")
                        .testo("PR_TIPO", "A")
                        .intero("PR_ANNO", 2024)
                        .intero("PR_MESE", 5)
                        .intero("PR_GIORNO", 6)
                        .intero("PR_DIPENDENTE", DIPENDENTE)
                        .intero("PR_EVENTO", 31, 0)
                        .decimale("PR_ORE_EVENTO", "3", 0)
                        .intero("PR_EVENTO", 32, 2)
                        .decimale("PR_ORE_EVENTO", "4.5", 2)
                        .dati();
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/pres", p), 0);
    const int giorno = core::numeroGiorno(2024, 5, 6);
    struct Caso {
        int giorno, flag, maschera;
        const char* codice;
        int atteso;
        const char* ore;
    } casi[] = {
        {giorno, 0, 1024, "S123", 1, "5.50"},       {giorno, 0, 512, "S124", 0, "1.00"},
        {giorno, 1, 1024, "S123", 0, "1.00"},       {giorno, 0, 2, "S123", 0, "1.00"},
        {giorno + 1, 0, 131072, "S123", 0, "1.00"},
    };
    for (const Caso& c : casi) {
        std::string ore = prova::dec7("1");
        EXPECT_EQ(
            fnOreConorPresenze(DIPENDENTE, c.giorno, c.flag, c.maschera, c.codice, ore.data()),
            c.atteso)
            << c.codice << " " << c.flag << " " << c.maschera;
        EXPECT_EQ(importo(ore), c.ore);
    }
}

TEST_F(VociDmag, EsoneriDatati) {
    struct Caso {
        int (*test)(const char*, const char*, int);
        int tipo;
        int annoAssunzione, meseAssunzione, annoRun, meseRun;
        int atteso;
    } casi[] = {
        {fnIsEsonero29_30, 29, 2020, 5, 2022, 1, 0},  // hired in 2020: never
        {fnIsEsonero29_30, 29, 2021, 5, 2021, 10, 1},
        {fnIsEsonero29_30, 30, 2021, 5, 2021, 9, 0},
        {fnIsEsonero29_30, 31, 2021, 5, 2021, 10, 0},  // another exemption kind
        {fnIsEsonero31_32, 32, 2022, 3, 2022, 8, 1},
        {fnIsEsonero31_32, 31, 2022, 8, 2022, 9, 0},  // both inside July 2022 - June 2023
        {fnIsEsonero31_32, 31, 2022, 8, 2023, 7, 1},
        {fnIsEsonero38_39, 38, 2023, 2, 2023, 7, 1},
        {fnIsEsonero40_41, 41, 2023, 2, 2023, 6, 0},
        {fnIsEsonero42_43, 42, 2023, 2, 2023, 9, 1},
        {fnIsEsonero42_43, 43, 2023, 2, 2023, 8, 0},
        {fnIsEsonero42_43, 43, 2022, 2, 2024, 1, 0},
    };
    for (const Caso& c : casi) {
        const std::string p = prova::parametri(c.annoRun, c.meseRun);
        std::string b = kal::testing::busta(c.annoRun, DIPENDENTE, c.meseRun, 'B', 1);
        pds::setData(b.data(), bu::BU_DATA_ASSUNZIONE,
                     core::numeroGiorno(c.annoAssunzione, c.meseAssunzione, 1));
        EXPECT_EQ(c.test(p.data(), b.data(), c.tipo), c.atteso)
            << c.tipo << " " << c.annoAssunzione << "/" << c.meseAssunzione << " run " << c.meseRun
            << "/" << c.annoRun;
    }
}

TEST_F(VociDmag, RateoIncentivo2022_2023) {
    const std::string p = prova::parametri(2023, 6);
    std::string dipendente(2048, '\0');
    std::string b = kal::testing::busta(2023, DIPENDENTE, 6, 'B', 1);
    std::string s(2048, '\0');
    pds::setDec(s.data(), da::DA_IMPORTO_INCENTIVO, kal::testing::dec("1200"));
    pds::setIntero(s.data(), da::DA_MESI_INCENTIVO, 12);
    pds::setData(s.data(), da::DA_DATA_ASSUNZIONE, core::numeroGiorno(2022, 8, 15));
    std::string totale(7, '\0');
    // August: 100 / 31 = 3.22 x 17 days; then ten whole months to June 2023.
    sbRateoIncentivo2022_2023(p.data(), dipendente.data(), s.data(), b.data(), totale.data(), 29);
    EXPECT_EQ(importo(totale), "1054.74");
    // From January 2023 for the other kinds, up to an end on 10 June: 100 / 30 = 3.33 x 10.
    pds::setData(s.data(), da::DA_FINE_ESONERO, core::numeroGiorno(2023, 6, 10));
    sbRateoIncentivo2022_2023(p.data(), dipendente.data(), s.data(), b.data(), totale.data(), 40);
    EXPECT_EQ(importo(totale), "533.30");
    // Never more than the amount granted.
    pds::setDec(s.data(), da::DA_IMPORTO_INCENTIVO, kal::testing::dec("300"));
    pds::setIntero(s.data(), da::DA_MESI_INCENTIVO, 1);
    sbRateoIncentivo2022_2023(p.data(), dipendente.data(), s.data(), b.data(), totale.data(), 40);
    EXPECT_EQ(importo(totale), "300.00");
}

}  // namespace
}  // namespace kal::filing
