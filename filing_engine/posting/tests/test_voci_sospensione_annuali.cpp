// The company-relief items of the relief table and of agricultural positions, the items of
// agricultural payslips and the yearly contribution of the general table, through the posting
// engine.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voci_sospensione_annuali.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using base::GenereMessaggio;
using core::Dec;

constexpr int AZIENDA = 1;
constexpr int DIPENDENTE = 7;
constexpr int ANNO = 2024;

void salvaDec(std::string& r, int offset, const char* valore) {
    Dec::daTesto(valore).value().salva(r.data() + offset, 7);
}

class VociSospensioneAnnuali : public ::testing::Test {
  protected:
    VociSospensioneAnnuali() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        kal::testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
        fnCambiaCartellaAzienda(AZIENDA, "pag");
        for (const char* a : {"buste", "cbuste", "dip"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"codm10", "causa", "tabco", "posagr", "tabe"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* codice :
             {"52  ", "53  ", "L063", "M053", "L060", "SG01", "SG02", "SG04", "SG05", "AN01"}) {
            std::string r(512, ' ');
            r.replace(0, 4, codice);
            r.replace(131, 4, "XXXX");
            core::salvaInt16(r.data() + 191, 9);
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        }
        // The relief table of contract "AB" level "1".
        std::string tabco = testing::CostruttoreRecord("tabco").dati();
        tabco.replace(0, 4, "1AB1");
        const char* codici[] = {"SG01", "SG02", "    ", "SG04", "SG05"};
        for (int e = 1; e <= 5; ++e)
            tabco.replace(static_cast<std::size_t>(1495 + 4 * e), 4, codici[e - 1]);
        salvaDec(tabco, 1547, "10");
        salvaDec(tabco, 1554, "20");
        salvaDec(tabco, 1575, "30");
        salvaDec(tabco, 1582, "40");
        kal::testing::aggiungiRecord("/usr/pag/base/tabco", tabco);
        kal::testing::aggiungiRecord("/usr/pag/base/posagr", testing::CostruttoreRecord("posagr")
                                                                 .testo("PA_TIPO", "A")
                                                                 .intero("PA_DITTA", AZIENDA)
                                                                 .intero("PA_POSIZIONE", 4)
                                                                 .decimale("PA_ALIQUOTA", "50")
                                                                 .dati());
        azienda.assign(2048, ' ');
        core::salvaInt16(azienda.data() + 1, AZIENDA);
        azienda.replace(280, 3, "AB1");
        azienda[456] = 'S';
        azienda[457] = '1';
        dipendente.assign(2048, ' ');
        core::salvaInt16(dipendente.data() + 2, DIPENDENTE);
        core::salvaInt16(dipendente.data() + 203, 0);
        dipendente[712] = 'S';
        mtele = testing::CostruttoreRecord("mtele")
                    .testo("MT_TIPO", "DC")
                    .testo("MT_POSIZIONE", "1234567890")
                    .testo("MT_LAVORATORE", "TSTRSS80A01H501Z")
                    .intero("MT_PROGRESSIVO", 1)
                    .dati();
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
    }

    std::string parametri(int mese) const {
        std::string p(512, ' ');
        pds::setIntero(p.data(), pds::parametri::PAR_ANNO, ANNO);
        pds::setIntero(p.data(), pds::parametri::PAR_MESE, static_cast<int16_t>(mese));
        pds::setIntero(p.data(), pds::parametri::PAR_AZIENDA, AZIENDA);
        core::salvaInt16(p.data() + PAR_DIPENDENTE, DIPENDENTE);
        core::salvaInt16(p.data() + PAR_LAVORO_3, 1);
        return p;
    }
    std::string mteleDi(int mese) const {
        std::string m = mtele;
        core::salvaInt16(m.data() + 2, static_cast<int16_t>(mese));
        core::salvaInt16(m.data() + 4, ANNO);
        return m;
    }
    static std::string busta(char genere) {
        std::string b = testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", ANNO)
                            .intero("BU_DIPENDENTE", DIPENDENTE)
                            .intero("BU_MESE", 3)
                            .testo("BU_GENERE", std::string(1, genere))
                            .dati();
        salvaDec(b, 698, "1000");
        return b;
    }
    static void nuovoTeleDA() { kal::testing::creaArchivio("tele_da", "/usr/lav/0001/tele_da"); }

    testing::RadiceTemporanea radice{false};
    testing::PromptScriptato prompt;
    std::string azienda, dipendente, mtele;
};

TEST_F(VociSospensioneAnnuali, PosizioneAgricola) {
    char aliquota[7];
    EXPECT_EQ(fnLeggiPosizioneAgricolaPag(AZIENDA, 4, aliquota), 0);
    EXPECT_EQ(Dec::carica(aliquota, 7).testo(2), "50.00");
    prompt.atteso(GenereMessaggio::Errore,
                  "Azienda: 1 - Pos.Agricola <9> non presente in archivio");
    EXPECT_EQ(fnLeggiPosizioneAgricolaPag(AZIENDA, 9, aliquota), 1);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(VociSospensioneAnnuali, SgraviDellaTabellaContratti) {
    struct Caso {
        const char* nome;
        const char* tipoQualifica;  // qualification 70-71
        const char* percentuale;    // qualification 121
        char classeDipendente;
        char sgraviAzienda;
        const char* atteso;
    };
    const Caso casi[] = {
        {"classe 1 dell'azienda", "C ", "0", ' ', 'S', "SG01 100.00;"},
        {"classe del dipendente", "C ", "0", '2', 'S', "SG04 200.00;"},
        {"qualifica D", "D ", "0", ' ', 'S', "SG02 300.00;"},
        {"aliquota ridotta al 50%", "C3", "50", ' ', 'S', "SG01 50.00;"},
        {"ridotta al 100%: nulla", "C3", "100", ' ', 'S', ""},
        {"tipo 4: nulla", "C4", "0", ' ', 'S', ""},
        {"senza contribuzione: nulla", "A ", "0", ' ', 'S', ""},
        {"azienda senza sgravi: nulla", "C ", "0", ' ', 'N', ""},
    };
    const std::string p = parametri(3), m = mteleDi(3);
    const std::string b = busta('B');
    const char applicata[7] = {};
    for (const Caso& c : casi) {
        nuovoTeleDA();
        std::string qualifica(2048, ' ');
        qualifica.replace(70, 2, c.tipoQualifica);
        salvaDec(qualifica, 121, c.percentuale);
        std::string dip = dipendente;
        dip[642] = c.classeDipendente;
        std::string az = azienda;
        az[456] = c.sgraviAzienda;
        fnCreaArchivioCodiciPostati();
        sbPostaSgraviTabco(p.data(), m.data(), az.data(), dip.data(), nullptr, b.data(),
                           qualifica.data(), applicata);
        EXPECT_EQ(prova::vociTeleDA(false), c.atteso) << c.nome;
    }
}

TEST_F(VociSospensioneAnnuali, SgravioAgricolo) {
    nuovoTeleDA();
    std::string az = azienda;
    az[457] = '2';
    std::string dip = dipendente;
    core::salvaInt16(dip.data() + 203, 4);
    std::string b = busta('B');
    salvaDec(b, 719, "30");  // the first reference rate
    salvaDec(b, 712, "10");
    char applicata[7];
    Dec::daTesto("5").value().salva(applicata, 7);
    const std::string qualifica(2048, ' ');
    const std::string p = parametri(3), m = mteleDi(3);
    fnCreaArchivioCodiciPostati();
    sbPostaSgraviTabco(p.data(), m.data(), az.data(), dip.data(), nullptr, b.data(),
                       qualifica.data(), applicata);
    // 1,000 x (30 - 5 - 10) % x 50 %.
    EXPECT_EQ(prova::vociTeleDA(false), "SG05 75.00;");
}

TEST_F(VociSospensioneAnnuali, VociDellaBustaAgricola) {
    struct Caso {
        const char* nome;
        char tipo;           // 39
        int divisore;        // 444
        int moltiplicatore;  // 858
        const char* a;       // 448
        const char* b;       // 743
        char finale;         // 1069
        char niente;         // 1123
        const char* atteso;
    };
    const Caso casi[] = {
        {"tipo 1: 52", '1', 0, 0, "100", "0", ' ', ' ', "52   100.00;"},
        {"tipo 2 senza quota: 53 anche negativo", '2', 0, 0, "100", "150", '1', ' ',
         "53   -50.00;M053 150.00;"},
        {"tipo 2 con quota minore del resto", '2', 4, 1, "100", "30", '2', ' ',
         "L063 25.00;53   45.00;L060 30.00;"},
        {"tipo 2 con quota maggiore del resto", '2', 1, 1, "100", "80", '1', ' ',
         "L063 100.00;M053 0.00;"},
        {"tipo 2 senza divisore", '2', 0, 1, "100", "30", '2', ' ',
         "L063 0.00;53   70.00;L060 30.00;"},
        {"tipo 3: nulla", '3', 0, 0, "100", "0", ' ', ' ', ""},
        {"1123 S: nulla", '1', 0, 0, "100", "0", ' ', 'S', ""},
    };
    const std::string p = parametri(3), m = mteleDi(3);
    for (const Caso& c : casi) {
        nuovoTeleDA();
        std::string b = busta('M');
        b[39] = c.tipo;
        core::salvaInt16(b.data() + 444, static_cast<int16_t>(c.divisore));
        core::salvaInt16(b.data() + 858, static_cast<int16_t>(c.moltiplicatore));
        salvaDec(b, 448, c.a);
        salvaDec(b, 743, c.b);
        b[1069] = c.finale;
        b[1123] = c.niente;
        int flag = 1;
        fnCreaArchivioCodiciPostati();
        sbPostaVociAgricole(p.data(), m.data(), b.data(), nullptr, &flag);
        EXPECT_EQ(prova::vociTeleDA(false), c.atteso) << c.nome;
    }
}

TEST_F(VociSospensioneAnnuali, ContributoAnnuale) {
    std::string tabe =
        testing::CostruttoreRecord("tabe").testo("TE_TIPO", "1").intero("TE_NUMERO", 1).dati();
    core::salvaInt16(tabe.data() + 269, 3);
    tabe.replace(401, 4, "AN01");
    salvaDec(tabe, 449, "500");
    salvaDec(tabe, 484, "2");
    kal::testing::aggiungiRecord("/usr/pag/base/tabe", tabe);
    // The employee's record of the year before: hired in 2020, flagged for the contribution.
    std::vector<char> precedente(2048, ' ');
    core::salvaInt32(precedente.data() + 56, core::numeroGiorno(2020, 5, 1));
    core::salvaInt32(precedente.data() + 843, 0);
    precedente[1885] = 'S';
    ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(
                  precedente.data(), ANNO - 1, DIPENDENTE, labor::files::MODO_SCRIVI, 0),
              0);
    std::string az = azienda;
    salvaDec(az, 898, "0");  // no yearly base of its own: the table's
    struct Caso {
        const char* nome;
        int mese;
        char flagAzienda;
        const char* atteso;
    };
    const Caso casi[] = {
        {"nel mese della tabella", 3, 'N', "AN01 10.00;"},
        {"in un altro mese", 4, 'N', ""},
        {"azienda senza contributo", 3, ' ', ""},
    };
    for (const Caso& c : casi) {
        nuovoTeleDA();
        az[461] = c.flagAzienda;
        const std::string p = parametri(c.mese), m = mteleDi(c.mese);
        sbPostaContributoAnnuale(p.data(), m.data(), az.data(), dipendente.data(), nullptr,
                                 nullptr);
        EXPECT_EQ(prova::vociTeleDA(false), c.atteso) << c.nome;
    }
}

TEST(ImportoAnnualeTabe, BaseDellAziendaOQuellaDellaTabella) {
    std::string tabe(2048, ' '), azienda(2048, ' '), p(512, ' ');
    pds::setIntero(p.data(), pds::parametri::PAR_MESE, 6);
    core::salvaInt16(tabe.data() + 269, 6);
    salvaDec(tabe, 449, "500");
    salvaDec(tabe, 484, "2");
    salvaDec(azienda, 898, "0");
    char base[7], contributo[7];
    EXPECT_EQ(fnImportoAnnualeTabe(p.data(), azienda.data(), tabe.data(), 3, base, contributo), 1);
    EXPECT_EQ(Dec::carica(base, 7).testo(2), "1500.00");
    EXPECT_EQ(Dec::carica(contributo, 7).testo(2), "30.00");
    salvaDec(azienda, 898, "100");
    fnImportoAnnualeTabe(p.data(), azienda.data(), tabe.data(), 1, base, contributo);
    EXPECT_EQ(Dec::carica(base, 7).testo(2), "100.00");
    core::salvaInt16(tabe.data() + 269, 7);
    EXPECT_EQ(fnImportoAnnualeTabe(p.data(), azienda.data(), tabe.data(), 1, base, contributo), 0);
    EXPECT_TRUE(Dec::carica(base, 7).zero());
}

}  // namespace
}  // namespace kal::filing
