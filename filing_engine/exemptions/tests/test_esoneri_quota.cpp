// Hiring exemptions: how an annual exemption is spread over months and days, its codes, the
// month's quota of the worker and the contributions available to absorb it.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing_engine/exemptions/esoneri_aiuti.hpp"
#include "filing_engine/exemptions/esoneri_importi.hpp"
#include "filing_engine/exemptions/esoneri_quota.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/decimali_salvati_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::dec;
namespace da = pds::dipa;
namespace tr = pds::tele_r;

using testing::decimaleSalvato;

Dec letto(const std::string& record, int offset) {
    return Dec::carica(record.data() + offset, 7);
}
Dec letto(const std::string& record, const pds::Campo& campo) {
    return pds::dec(record.data(), campo);
}
using testing::impostaDecimale;

using testing::giorno;

struct Supplementari {
    std::string dati = std::string(2048, '\0');
    Supplementari& data(const pds::Campo& campo, int anno, int mese, int g) {
        pds::setData(dati.data(), campo, giorno(anno, mese, g));
        return *this;
    }
    Supplementari& intero(const pds::Campo& campo, int valore) {
        pds::setIntero(dati.data(), campo, valore);
        return *this;
    }
    Supplementari& codice(const pds::Campo& campo, const char* c) {
        std::memcpy(pds::posto(dati.data(), campo), c, campo.lunghezza);
        return *this;
    }
    Supplementari& decimale(const pds::Campo& campo, const char* testo, int ripetizione = 0) {
        impostaDecimale(dati, campo, testo, ripetizione);
        return *this;
    }
    const char* p() const { return dati.data(); }
};

TEST(AiutiEsonero, MesiEGiorniSuCuiSiRipartisce) {
    struct Caso {
        int tipo, tipoDati, mesi, mesiSeconda, atteso;
    } mesi[] = {
        {1, 0, 24, 0, 12},  {3, 5, 0, 0, 12},   {3, 5, 36, 0, 36},
        {7, 7, 36, 24, 24}, {8, 7, 36, 24, 36},
    };
    for (const Caso& c : mesi) {
        const Supplementari s = Supplementari()
                                    .intero(da::DA_TIPO_ESONERO, c.tipoDati)
                                    .intero(da::DA_MESI_INCENTIVO, c.mesi)
                                    .intero(da::DA_SECONDI_MESI, c.mesiSeconda);
        EXPECT_EQ(fnMesiEsonero(c.tipo, s.p()), c.atteso) << "kind " << c.tipo;
    }
    EXPECT_EQ(fnGiorniAnnoEsonero(5, nullptr), 1095);
    EXPECT_EQ(fnGiorniAnnoEsonero(19, nullptr), 1064);
    EXPECT_EQ(fnGiorniAnnoEsonero(1, nullptr), 365);
    // Kind 4 over its own window: 1 March to 31 December 2017 is 306 days, less 10 and 6.
    const Supplementari finestra = Supplementari()
                                       .data(da::DA_DATA_ASSUNZIONE, 2017, 3, 1)
                                       .data(da::DA_FINE_ESONERO, 2017, 12, 31)
                                       .intero(da::DA_GIORNI_512, 10)
                                       .intero(da::DA_GIORNI_518, 6);
    EXPECT_EQ(fnGiorniAnnoEsonero(4, finestra.p()), 290);
    EXPECT_EQ(fnGiorniAnnoEsonero(4, Supplementari().data(da::DA_DATA_ASSUNZIONE, 2017, 3, 1).p()),
              365)
        << "without an end date";
}

TEST(AiutiEsonero, CodiciDiEsoneroRecuperoERestituzione) {
    struct Caso {
        int tipo;
        const char* codice;
        const char* esonero;
        const char* recupero;
        const char* restituzione;
    } casi[] = {
        {1, "XXXX", "TRIE", "L700", "M304"},  {2, "XXXX", "BIEN", "L702", "M305"},
        {3, "BSUD", "BSUD", "L704", "M312"},  {3, "D367", "D367", "L705", "M313"},
        {3, "ABCD", "ABCD", "    ", "    "},  {4, "OCGI", "OCGI", "L706", "M314"},
        {4, "D394", "D394", "L708", "M315"},  {5, "BASL", "BASL", "L709", "    "},
        {6, "ABCD", "----", "    ", "    "},  {27, "GIOV", "GIOV", "    ", "    "},
        {44, "ABCD", "----", "    ", "    "},
    };
    for (const Caso& c : casi) {
        const Supplementari s = Supplementari().codice(da::DA_CODICE_ESONERO, c.codice);
        char codice[5] = "----";
        sbCodiceDM10Esonero(c.tipo, s.p(), nullptr, codice);
        EXPECT_STREQ(codice, c.esonero) << "kind " << c.tipo;
        sbCodiceRecuperoEsonero(c.tipo, s.p(), nullptr, codice);
        EXPECT_STREQ(codice, c.recupero) << "kind " << c.tipo;
        sbCodiceRestituzioneEsonero(c.tipo, s.p(), nullptr, codice);
        EXPECT_STREQ(codice, c.restituzione) << "kind " << c.tipo;
    }
    // Kind 7 takes the second code when there is one; agricultural qualifications of kind 2.
    char codice[5] = "----";
    sbCodiceDM10Esonero(7,
                        Supplementari()
                            .codice(da::DA_CODICE_ESONERO, "AAAA")
                            .codice(da::DA_SECONDO_CODICE_ESONERO, "BBBB")
                            .p(),
                        nullptr, codice);
    EXPECT_STREQ(codice, "BBBB");
    std::string qualifica(2048, ' ');
    pds::setIntero(qualifica.data(), pds::tabqu::TQ_CLASSE_INPS, 5);
    pds::setTesto(qualifica, pds::tabqu::TQ_TIPO_QUALIFICA, "2 ");
    sbCodiceDM10Esonero(2, Supplementari().p(), qualifica.data(), codice);
    EXPECT_STREQ(codice, "BIAG");
    sbCodiceRecuperoEsonero(2, Supplementari().p(), qualifica.data(), codice);
    EXPECT_STREQ(codice, "L703");
    sbCodiceRestituzioneEsonero(2, Supplementari().p(), qualifica.data(), codice);
    EXPECT_STREQ(codice, "M306");
}

TEST(AiutiEsonero, LimiteTipo27EProporzione) {
    std::string a = decimaleSalvato("350.00");
    EXPECT_EQ(fnLimitaEsoneroTipo27(27, a.data()), 0);
    a = decimaleSalvato("350.01");
    EXPECT_EQ(fnLimitaEsoneroTipo27(27, a.data()), 1);
    EXPECT_EQ(Dec::carica(a.data(), 7), dec("350"));
    a = decimaleSalvato("900");
    EXPECT_EQ(fnLimitaEsoneroTipo27(28, a.data()), 0);
    EXPECT_EQ(Dec::carica(a.data(), 7), dec("900"));

    std::string p = decimaleSalvato("100");
    EXPECT_EQ(fnProporzioneArrotondata(p.data(), decimaleSalvato("3").data(),
                                       decimaleSalvato("1").data()),
              1);
    EXPECT_EQ(Dec::carica(p.data(), 7), dec("33.33"));
    EXPECT_EQ(fnProporzioneArrotondata(p.data(), decimaleSalvato("0").data(),
                                       decimaleSalvato("1").data()),
              0)
        << "a zero divisor leaves the amount";
    EXPECT_EQ(Dec::carica(p.data(), 7), dec("33.33"));

    std::string r(7, '\0');
    sbPercentualeArrotondataImporto(decimaleSalvato("123.45").data(), decimaleSalvato("40").data(),
                                    r.data());
    EXPECT_EQ(Dec::carica(r.data(), 7), dec("49.38"));
}

// A June 2021 month: 30 days.
DatiQuotaEsonero quota(int tipo, const std::string& annuo, const Supplementari& s, int daGiorno,
                       int aGiorno) {
    DatiQuotaEsonero d;
    d.tipo = tipo;
    d.datiSupplementari = s.p();
    d.annuo = annuo.data();
    d.inizio = giorno(2021, 6, daGiorno);
    d.fine = giorno(2021, 6, aGiorno);
    d.giorniCoperti = aGiorno - daGiorno + 1;
    return d;
}

TEST(QuotaEsonero, MeseInteroEParteDelMese) {
    const Supplementari s = Supplementari().data(da::DA_DATA_ASSUNZIONE, 2021, 1, 10);
    struct Caso {
        int tipo;
        const char* annuo;
        int da, a;
        const char* atteso;
    } casi[] = {
        {10, "3000", 1, 30, "250"},      // annual / 12
        {10, "3000", 16, 30, "124.95"},  // 250 / 30 = 8.33 a day, 15 days
        {1, "8060", 16, 30, "331.20"},   // 8060 / 365 = 22.08 a day
        {5, "8060", 16, 30, "110.40"},   // 8060 / 1095 = 7.36 a day
        {19, "8060", 21, 30, "223.80"},  // spread by month: 671.66 / 30 = 22.38 a day
        {27, "6000", 1, 30, "350"},      // 500 a month capped
        {27, "6000", 16, 30, "174.90"},  // 350 / 30 = 11.66 a day
        {28, "6000", 1, 30, "500"},     {29, "6000", 16, 30, "6000"},  // the annual amount as it is
    };
    for (const Caso& c : casi) {
        const std::string annuo = decimaleSalvato(c.annuo);
        const DatiQuotaEsonero d = quota(c.tipo, annuo, s, c.da, c.a);
        std::string q(7, '\0');
        ASSERT_EQ(fnQuotaMeseEsonero(&d, q.data(), nullptr), 0);
        EXPECT_EQ(letto(q, 0), dec(c.atteso)) << "kind " << c.tipo << " from " << c.da;
    }
}

TEST(QuotaEsonero, PartTimeRiporti2aParteELimiti) {
    const Supplementari s = Supplementari().data(da::DA_DATA_ASSUNZIONE, 2021, 1, 10);
    const std::string annuo = decimaleSalvato("6000");
    const std::string ore40 = decimaleSalvato("40");
    const std::string ore20 = decimaleSalvato("20");
    std::string q(7, '\0');
    std::string q2(7, '\0');

    // Kind 27 capped at 350 on a part-time payslip, proportioned by hours.
    DatiQuotaEsonero d = quota(27, annuo, s, 1, 30);
    d.partTime = 1;
    d.oreDipendente = ore40.data();
    d.oreBusta = ore20.data();
    fnQuotaMeseEsonero(&d, q.data(), nullptr);
    EXPECT_EQ(letto(q, 0), dec("175"));
    // Below the cap a part-time payslip keeps the monthly amount.
    const std::string piccolo = decimaleSalvato("3600");
    d.annuo = piccolo.data();
    fnQuotaMeseEsonero(&d, q.data(), nullptr);
    EXPECT_EQ(letto(q, 0), dec("300"));

    // An additional payslip of the month takes away what the first one posted.
    const std::string giaPostato = decimaleSalvato("100");
    d = quota(10, annuo, s, 1, 30);
    d.numeroBusta = 1;
    d.deduzionePrincipale = giaPostato.data();
    fnQuotaMeseEsonero(&d, q.data(), nullptr);
    EXPECT_EQ(letto(q, 0), dec("400"));

    // The scan's carried amounts: the daily share of the covered days plus the carry.
    const std::string riporto = decimaleSalvato("12.50");
    const std::string riporto2 = decimaleSalvato("3");
    d = quota(1, annuo, s, 1, 30);
    d.giorniCoperti = 10;
    d.riportoPrincipale = riporto.data();
    d.riportoSecondo = riporto2.data();
    fnQuotaMeseEsonero(&d, q.data(), q2.data());
    EXPECT_EQ(letto(q, 0), dec("176.80"));  // 16.43 x 10 + 12.50
    EXPECT_EQ(letto(q2, 0), dec("3"));

    // The second part ends on 10 June: its quota covers 10 days of the 30.
    const Supplementari due = Supplementari()
                                  .data(da::DA_DATA_ASSUNZIONE, 2019, 1, 10)
                                  .data(da::DA_FINE_SECONDA_PARTE, 2021, 6, 10);
    const std::string secondoAnnuo = decimaleSalvato("1200");
    d = quota(7, annuo, due, 1, 30);
    d.secondoTipo = 11;
    d.secondoAnnuo = secondoAnnuo.data();
    fnQuotaMeseEsonero(&d, q.data(), q2.data());
    EXPECT_EQ(letto(q, 0), dec("500"));
    EXPECT_EQ(letto(q2, 0), dec("33.30"));  // 100 / 30 = 3.33 x 10

    // Kind 18 held to the monthly caps of the covered days.
    const Supplementari limiti = Supplementari()
                                     .decimale(da::DA_LIMITE_MENSILE, "300")
                                     .decimale(da::DA_LIMITE_MENSILE, "450", 1);
    d = quota(18, annuo, limiti, 1, 15);
    fnQuotaMeseEsonero(&d, q.data(), nullptr);
    EXPECT_EQ(letto(q, 0), dec("150"));  // 500 / 30 x 15 = 249.90, capped by 300 / 30 x 15

    d.annuo = nullptr;
    EXPECT_EQ(fnQuotaMeseEsonero(&d, q.data(), nullptr), -1);
}

TEST(CapienzaEsonero, ContributiDisponibiliETagli) {
    struct Caso {
        int tipo, dueParti, anno, mese;
        char contratto, ridotta;
        const char* quota;
        const char* capienza;
        const char* quotaScritta;
        char segno;
    } casi[] = {
        {1, 0, 2021, 6, 'I', ' ', "100", "700", "100", '\0'},
        {2, 0, 2021, 6, 'I', ' ', "100", "280", "100", '\0'},  // 40 %
        {4, 0, 2017, 5, 'D', 'S', "100", "700", "100", '\0'},  // before June 2017
        {4, 0, 2017, 6, 'D', 'S', "100", "350", "100", 'S'},
        {4, 0, 2017, 6, 'I', 'S', "100", "700", "100", '\0'},
        {7, 0, 2021, 6, 'I', 'S', "100", "350", "100", 'S'},
        {11, 1, 2019, 6, 'I', ' ', "100", "350", "100", 'S'},
        {8, 0, 2021, 6, 'I', ' ', "100", "700", "100", '\0'},
        {1, 0, 2021, 6, 'I', ' ', "-5", "0", "0", '\0'},  // a negative quota clears both
    };
    for (const Caso& c : casi) {
        std::string teleR(2048, '\0');
        std::string teleR2(2048, '\0');
        impostaDecimale(teleR, tr::TR_QUOTA_ESONERO, c.quota);
        impostaDecimale(teleR, tr::TR_CONTRIBUTI_CAPIENZA, "1000");
        impostaDecimale(teleR, tr::TR_QUOTA_LAVORATORE_CAPIENZA, "100");
        impostaDecimale(teleR, tr::TR_PRIMA_PARTE_CAPIENZA, "50");
        impostaDecimale(teleR, tr::TR_SECONDA_PARTE_CAPIENZA, "50");
        impostaDecimale(teleR, tr::TR_TOTALE_TELE_S_CAPIENZA, "20");
        impostaDecimale(teleR, tr::TR_IMPORTO_ALIQUOTA_CAPIENZA, "30");
        impostaDecimale(teleR2, pds::tele_r2::TR2_512, "50");
        const Supplementari s = Supplementari();
        std::string sup = s.dati;
        pds::setLettera(sup, da::DA_PERCENTUALE_RIDOTTA, c.ridotta);
        std::string intera(7, '\0');
        sbCapienzaMeseEsonero(c.tipo, c.dueParti, c.anno, c.mese, c.contratto, sup.data(),
                              teleR.data(), teleR2.data(), intera.data());
        SCOPED_TRACE("kind " + std::to_string(c.tipo));
        EXPECT_EQ(letto(teleR, tr::TR_DISPONIBILE_ESONERO), dec(c.capienza));
        EXPECT_EQ(letto(teleR, tr::TR_QUOTA_ESONERO), dec(c.quotaScritta));
        EXPECT_EQ(pds::lettera(teleR, tr::TR_ESONERO_DIMEZZATO), c.segno);
        if (c.quota[0] != '-') {
            EXPECT_EQ(letto(intera, 0), dec("700"));
        }
    }
    // More deductions than contributions: nothing available.
    std::string teleR(2048, '\0');
    impostaDecimale(teleR, tr::TR_CONTRIBUTI_CAPIENZA, "10");
    impostaDecimale(teleR, tr::TR_QUOTA_LAVORATORE_CAPIENZA, "20");
    sbCapienzaMeseEsonero(1, 0, 2021, 6, 'I', nullptr, teleR.data(), nullptr, nullptr);
    EXPECT_EQ(letto(teleR, tr::TR_DISPONIBILE_ESONERO), Dec{});
}

class ImportoAnnuo : public ::testing::Test {
  protected:
    ImportoAnnuo() {
        radice.cartellaDati("/usr/pag/base");
        kal::testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        std::string r(2048, '\0');
        pds::setLettera(r, pds::tabe::TE_TIPO, '1');
        pds::setIntero(r.data(), pds::tabe::TE_NUMERO, 1);
        impostaDecimale(r, pds::tabe::TE_IMPORTO_ESONERO_TIPO_1, "8060");
        impostaDecimale(r, pds::tabe::TE_IMPORTO_ESONERO_TIPO_2, "3250");
        kal::testing::aggiungiRecord("/usr/pag/base/tabe", r);
    }
    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
};

TEST_F(ImportoAnnuo, DallaTabellaDallAziendaODaiDatiSupplementari) {
    std::string azienda(2048, '\0');
    const Supplementari s = Supplementari()
                                .decimale(da::DA_IMPORTO_ANNUO, "4000")
                                .decimale(da::DA_SECONDO_IMPORTO_ANNUO, "1200");
    const Supplementari senzaSeconda = Supplementari().decimale(da::DA_IMPORTO_ANNUO, "4000");
    struct Caso {
        int tipo;
        const Supplementari* dati;
        const char* atteso;
    } casi[] = {
        {1, &s, "8060"}, {2, &s, "3250"},  {7, &s, "1200"}, {7, &senzaSeconda, "4000"},
        {5, &s, "4000"}, {27, &s, "4000"}, {6, &s, "0"},    {42, &s, "0"},
    };
    std::string out(7, '\0');
    for (const Caso& c : casi) {
        sbImportoAnnuoEsonero(c.tipo, azienda.data(), c.dati->p(), nullptr, out.data(), 1);
        EXPECT_EQ(letto(out, 0), dec(c.atteso)) << "kind " << c.tipo;
    }
    impostaDecimale(azienda, pds::ditte::DT_IMPORTO_ANNUO_ESONERO_2, "2000");
    sbImportoAnnuoEsonero(2, azienda.data(), s.p(), nullptr, out.data(), 1);
    EXPECT_EQ(letto(out, 0), dec("2000")) << "the company's amount wins";
}

}  // namespace
}  // namespace kal::filing
