// The items of the qualification record and of the INPS data of the year, the yearly codes of
// the payslip's further data and the codes of the "AUTOTR" items, through the posting engine.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/chiave_busta_prova.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voci_qualifica_inps.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dinps.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
namespace bu = pds::buste;
namespace tq = pds::tabqu;

constexpr int AZIENDA = 1;
constexpr int DIPENDENTE = 7;

using testing::impostaDecimale;

class VociQualificaInps : public ::testing::Test {
  protected:
    VociQualificaInps() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        kal::testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
        fnCambiaCartellaAzienda(AZIENDA, "pag");
        for (const char* a : {"buste", "abuste", "cbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"codm10", "causa", "tabe", "dinps"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* codice :
             {"L934", "L937", "L964", "L967", "L984", "L987", "L242", "L245", "H600", "DI21",
              "DI33", "DI37", "DI41", "DI25", "MA31", "MA35", "QA75", "QA87"}) {
            namespace cd = pds::codm10;
            std::string r(cd::tracciato.lunghezza, ' ');
            pds::setTesto(r.data(), cd::CDM_CODICE, codice);
            for (const pds::Campo* flag : {&cd::CDM_FLAG_LAVORATORI, &cd::CDM_UNITA,
                                           &cd::CDM_FLAG_IMPONIBILE, &cd::CDM_FLAG_IMPORTO})
                pds::setTesto(r.data(), *flag, "X");
            pds::setIntero(r.data(), cd::CDM_SEZIONE, 9);
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        }
        kal::testing::aggiungiRecord("/usr/pag/base/causa", testing::CostruttoreRecord("causa")
                                                                .intero("CA_CODICE", 401)
                                                                .testo("CA_CLASSE", "AUTOTR")
                                                                .dati());
        // INPS data of 2024: base code, debit and credit codes, for "D2" and the others.
        std::string dinps = testing::CostruttoreRecord("dinps")
                                .testo("DI_TIPO", "A")
                                .intero("DI_ANNO", 2024)
                                .decimale("DI_ALIQUOTA_BUSTA", "10")
                                .testo("DI_CODICE_D2", "DI21", 0)
                                .testo("DI_CODICE_D2", "DI25", 1)
                                .testo("DI_CODICE", "DI33", 0)
                                .testo("DI_CODICE", "DI37", 1)
                                .testo("DI_CODICE", "DI41", 2)
                                .dati();
        kal::testing::aggiungiRecord("/usr/pag/base/dinps", dinps);
        mtele = testing::CostruttoreRecord("mtele")
                    .testo("MT_TIPO", "DC")
                    .testo("MT_POSIZIONE", "1234567890")
                    .testo("MT_LAVORATORE", "TSTRSS80A01H501D")
                    .intero("MT_PROGRESSIVO", 1)
                    .dati();
        qualifica.assign(2048, ' ');
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
    }

    std::string parametri(int anno, int mese) const {
        std::string p(512, ' ');
        pds::setIntero(p.data(), pds::parametri::PAR_ANNO, static_cast<int16_t>(anno));
        pds::setIntero(p.data(), pds::parametri::PAR_MESE, static_cast<int16_t>(mese));
        pds::setIntero(p.data(), pds::parametri::PAR_AZIENDA, AZIENDA);
        pds::setIntero(p.data(), pds::parametri::PAR_DIPENDENTE, DIPENDENTE);
        pds::setIntero(p.data(), pds::parametri::PAR_LAVORO_3, 1);
        return p;
    }
    std::string mteleDi(int anno, int mese) const {
        std::string m = mtele;
        pds::setIntero(m.data(), pds::mtele::MT_MESE, mese);
        pds::setIntero(m.data(), pds::mtele::MT_ANNO, anno);
        return m;
    }
    static std::string busta(int anno, int mese, char genere = 'B') {
        std::string b = testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", anno)
                            .intero("BU_DIPENDENTE", DIPENDENTE)
                            .intero("BU_MESE", mese)
                            .testo("BU_GENERE", std::string(1, genere))
                            .dati();
        impostaDecimale(b, bu::BU_IMPONIBILE_CONTRIBUTI, "1000");
        for (const pds::Campo* campo :
             {&bu::BU_IMPORTO_DATI_INPS, &bu::BU_CONGUAGLIO_DATI_INPS, &bu::BU_IMPORTO_CESSAZIONE,
              &bu::BU_ALIQUOTA, &bu::BU_ALIQUOTA_2, &bu::BU_IMPONIBILE_RIDOTTO})
            impostaDecimale(b, *campo, "0");
        return b;
    }
    static void nuovoTeleDA() { kal::testing::creaArchivio("tele_da", "/usr/lav/0001/tele_da"); }

    testing::RadiceTemporanea radice{false};
    testing::PromptScriptato prompt;
    std::string mtele, qualifica;
};

TEST_F(VociQualificaInps, CodiciAnnualiPerAnnoEMese) {
    struct Caso {
        int anno, mese;
        const char* atteso;
    };
    const Caso casi[] = {
        {2009, 5, "L934 1000.00/10.00;L937 1000.00/40.00;"},
        {2012, 7, "L964 1000.00/10.00;L967 1000.00/40.00;"},
        {2013, 12, "L984 1000.00/10.00;L987 1000.00/40.00;"},
        {2015, 1, "L242 1000.00/10.00;L245 1000.00/40.00;"},
        {2012, 3, ""},  // no yearly codes in the first half of 2012
        {2013, 9, ""},
    };
    for (const Caso& c : casi) {
        nuovoTeleDA();
        const std::string b = busta(c.anno, c.mese);
        std::vector<char> dati(2048, 0);
        pds::setDec(dati.data(), pds::abuste::AB_IMPORTI_ANNUALI, kal::testing::dec("10"), 0);
        pds::setDec(dati.data(), pds::abuste::AB_IMPORTI_ANNUALI, kal::testing::dec("40"), 3);
        labor::files::fnLAVAccessoAltriDatiBustaW32(b.data(), dati.data(),
                                                    labor::files::MODO_SCRIVI, 0);
        const std::string p = parametri(c.anno, c.mese), m = mteleDi(c.anno, c.mese);
        fnCreaArchivioCodiciPostati();
        sbPostaCodiciAnnuali(p.data(), m.data(), b.data(), qualifica.data());
        EXPECT_EQ(prova::vociTeleDA(), c.atteso) << c.anno << "/" << c.mese;
    }
}

TEST_F(VociQualificaInps, CodiciDelleVociAUTOTR) {
    for (const auto& [anno, atteso] : {std::pair{2008, "H600 25.00/25.00;"}, {2010, ""}}) {
        nuovoTeleDA();
        const std::string b = busta(anno, 3);
        std::string c = testing::CostruttoreRecord("cbuste")
                            .testo("CB_TIPO", "C")
                            .intero("CB_CODICE", 401, 0)
                            .decimale("CB_IMPORTO", "-25", 0)
                            .dati();
        prova::copiaChiaveBusta(c, pds::cbuste::CB_ANNO, b);
        kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", c);
        const std::string p = parametri(anno, 3), m = mteleDi(anno, 3);
        fnCreaArchivioCodiciPostati();
        sbPostaCodiceAUTOTR(p.data(), m.data(), b.data(), qualifica.data());
        EXPECT_EQ(prova::vociTeleDA(), atteso) << anno;
    }
}

TEST_F(VociQualificaInps, DatiInpsDellaBusta) {
    struct Caso {
        const char* nome;
        char genere;
        int mese;
        const char* importo370;
        const char* conguaglio391;
        const char* tipoQualifica;
        const char* atteso;
    };
    const Caso casi[] = {
        {"conguaglio a debito", 'B', 5, "0", "12", "C ", "DI37 0.00/12.00;"},
        {"conguaglio a credito", 'B', 5, "0", "-12", "C ", "DI41 0.00/12.00;"},
        {"imponibile", 'B', 5, "200", "0", "C ", "DI33 200.00/20.00;"},
        {"imponibile, qualifica D2", 'B', 5, "200", "0", "D2", "DI21 200.00/20.00;"},
        {"busta base di dicembre: nulla", 'B', 12, "200", "0", "C ", ""},
        {"busta aggiuntiva di dicembre", 'A', 12, "200", "0", "C ", "DI33 200.00/20.00;"},
    };
    for (const Caso& c : casi) {
        nuovoTeleDA();
        std::string b = busta(2024, c.mese, c.genere);
        impostaDecimale(b, bu::BU_IMPORTO_DATI_INPS, c.importo370);
        impostaDecimale(b, bu::BU_CONGUAGLIO_DATI_INPS, c.conguaglio391);
        std::string q = qualifica;
        pds::setTesto(q.data(), tq::TQ_70, c.tipoQualifica);
        const std::string p = parametri(2024, c.mese), m = mteleDi(2024, c.mese);
        fnCreaArchivioCodiciPostati();
        sbPostaDatiInpsBusta(p.data(), m.data(), nullptr, b.data(), q.data());
        EXPECT_EQ(prova::vociTeleDA(), c.atteso) << c.nome;
    }
}

TEST_F(VociQualificaInps, ContributoMassimaleEntroIlTetto) {
    struct Caso {
        const char* nome;
        const char* altri;  // each of the three given amounts
        const char* atteso;
    };
    // Base 1,000, rate 10 %: 100; ceiling 1,000 x (30 - 5 - 10) % = 150.
    const Caso casi[] = {
        {"sotto il tetto", "10", "MA31 0.00/100.00;MA35 1000.00/0.00;"},
        {"ridotto al tetto", "30", "MA31 0.00/60.00;MA35 1000.00/0.00;"},
        {"altri importi oltre il tetto: zero", "60", "MA31 0.00/0.00;MA35 1000.00/0.00;"},
    };
    std::string q = qualifica;
    pds::setTesto(q.data(), tq::TQ_CODICE_MASSIMALE, "MA31");
    pds::setTesto(q.data(), tq::TQ_CODICE_BASE_MASSIMALE, "MA35");
    pds::setTesto(q.data(), tq::TQ_MASSIMALE_BASE, "S");
    impostaDecimale(q, tq::TQ_ALIQUOTA_MASSIMALE, "10");
    impostaDecimale(q, tq::TQ_RIFERIMENTO_PRIMO, "0");
    impostaDecimale(q, tq::TQ_RIFERIMENTO_SECONDO, "0");
    std::string dipendente(2048, ' ');
    pds::setTesto(dipendente.data(), pds::dip::DIP_MASSIMALE, "S");
    std::string b = busta(2024, 5);
    impostaDecimale(b, bu::BU_ALIQUOTA_2, "30");
    impostaDecimale(b, bu::BU_ALIQUOTA, "10");
    char applicata[7];
    Dec::daTesto("5")->salva(applicata, 7);
    const std::string p = parametri(2024, 5), m = mteleDi(2024, 5);
    for (const Caso& c : casi) {
        nuovoTeleDA();
        char altro[7];
        Dec::daTesto(c.altri)->salva(altro, 7);
        fnCreaArchivioCodiciPostati();
        sbPostaContributoMassimale(p.data(), m.data(), nullptr, dipendente.data(), nullptr,
                                   b.data(), q.data(), altro, altro, altro, applicata);
        EXPECT_EQ(prova::vociTeleDA(), c.atteso) << c.nome;
    }
}

TEST_F(VociQualificaInps, CodiciAggiuntiviDellaQualifica) {
    nuovoTeleDA();
    std::string q = qualifica;
    // The further codes 1475 and 1487: the first and the fourth slot.
    pds::setTesto(q.data(), tq::TQ_CODICI_ULTERIORI, "QA75", 0);
    pds::setTesto(q.data(), tq::TQ_CODICI_ULTERIORI, "QA87", 3);
    impostaDecimale(q, tq::TQ_ALIQUOTE_ULTERIORI, "2", 0);
    impostaDecimale(q, tq::TQ_ALIQUOTE_ULTERIORI, "7.5", 3);
    // The second code's amount is its rate field.
    pds::setTesto(q.data(), tq::TQ_FLAG_ULTERIORI, "I", 3);
    impostaDecimale(q, tq::TQ_PERCENTUALE_RIDUZIONE, "0");
    pds::setIntero(q.data(), tq::TQ_NC_FASCIA, 0);
    pds::setIntero(q.data(), tq::TQ_NC_SETTORE, 0);
    const std::string b = busta(2024, 5);
    const std::string p = parametri(2024, 5), m = mteleDi(2024, 5);
    char primo[7], secondo[7];
    fnCreaArchivioCodiciPostati();
    sbPostaCodiciAggiuntiviQualifica(p.data(), m.data(), b.data(), q.data(), primo, secondo);
    EXPECT_EQ(Dec::carica(primo, 7).testo(2), "20.00");
    EXPECT_EQ(Dec::carica(secondo, 7).testo(2), "7.50");
    EXPECT_EQ(prova::vociTeleDA(), "QA75 0.00/20.00;QA87 0.00/7.50;");
    // With both new-adjustment values positive nothing is posted.
    nuovoTeleDA();
    pds::setIntero(q.data(), tq::TQ_NC_FASCIA, 1);
    pds::setIntero(q.data(), tq::TQ_NC_SETTORE, 1);
    sbPostaCodiciAggiuntiviQualifica(p.data(), m.data(), b.data(), q.data(), primo, secondo);
    EXPECT_EQ(prova::vociTeleDA(), "");
    EXPECT_TRUE(Dec::carica(primo, 7).zero());
}

TEST_F(VociQualificaInps, DatiInpsInTotaleOPostati) {
    std::string conguaglio(2048, '\0');
    pds::setDec(conguaglio.data(), pds::abuste::AB_NC_IMPORTO_1, kal::testing::dec("50"));
    pds::setDec(conguaglio.data(), pds::abuste::AB_NC_RIMBORSO, kal::testing::dec("8"));
    const std::string b = busta(2024, 5);
    const std::string p = parametri(2024, 5), m = mteleDi(2024, 5);
    std::string dipendente(2048, ' ');
    std::string q = qualifica;
    impostaDecimale(q, tq::TQ_PERCENTUALE_RIDUZIONE, "0");

    // The year's record has no code at 33: the amount goes to the total with the year's rate.
    char totale[7], aliquota[7];
    Dec::daTesto("100")->salva(totale, 7);
    std::string dinps = testing::CostruttoreRecord("dinps")
                            .testo("DI_TIPO", "A")
                            .intero("DI_ANNO", 2024)
                            .decimale("DI_ALIQUOTA", "9.19")
                            .dati();
    kal::testing::creaArchivio("dinps", "/usr/pag/base/dinps");
    kal::testing::aggiungiRecord("/usr/pag/base/dinps", dinps);
    sbPostaDatiInps(p.data(), m.data(), nullptr, dipendente.data(), nullptr, b.data(),
                    conguaglio.data(), q.data(), totale, aliquota, nullptr);
    EXPECT_EQ(Dec::carica(totale, 7).testo(2), "150.00");
    EXPECT_EQ(Dec::carica(aliquota, 7).testo(2), "9.19");
    // A qualification at 50 % of the reduced rates halves the rate, for other categories than SP.
    impostaDecimale(q, tq::TQ_PERCENTUALE_RIDUZIONE, "50");
    sbPostaDatiInps(p.data(), m.data(), nullptr, dipendente.data(), nullptr, b.data(),
                    conguaglio.data(), q.data(), totale, aliquota, nullptr);
    EXPECT_EQ(Dec::carica(aliquota, 7).testo(4), "4.5950");
    pds::setTesto(dipendente.data(), pds::dip::DIP_CATEGORIA, "SP");
    sbPostaDatiInps(p.data(), m.data(), nullptr, dipendente.data(), nullptr, b.data(),
                    conguaglio.data(), q.data(), totale, aliquota, nullptr);
    EXPECT_EQ(Dec::carica(aliquota, 7).testo(4), "9.1900");

    // With codes at 33 and 37 the amounts are posted, the base payslip's second one too.
    kal::testing::creaArchivio("dinps", "/usr/pag/base/dinps");
    pds::setTesto(dinps.data(), pds::dinps::DI_CODICE_IMPORTO, "DI33");
    pds::setTesto(dinps.data(), pds::dinps::DI_CODICE_IMPORTO_2, "DI37");
    kal::testing::aggiungiRecord("/usr/pag/base/dinps", dinps);
    nuovoTeleDA();
    fnCreaArchivioCodiciPostati();
    sbPostaDatiInps(p.data(), m.data(), nullptr, dipendente.data(), nullptr, b.data(),
                    conguaglio.data(), q.data(), nullptr, nullptr, nullptr);
    EXPECT_EQ(prova::vociTeleDA(), "DI33 0.00/50.00;DI37 0.00/8.00;");
}

}  // namespace
}  // namespace kal::filing
