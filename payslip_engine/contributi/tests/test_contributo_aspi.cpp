// The ASpI/NASpI contribution of a terminated employment: the INPS data of the year or the
// nearest earlier one, the 36-month window by year (a termination month of fewer than 15 days
// left out), the months that do not accrue, the tripled rows of collective dismissals, and the
// 2024 contribution of a worker with five years of service worked by hand.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/contributo_aspi.hpp"
#include "payslip_engine/contributi/nuovo_conguaglio_contributi.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dinps.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using core::Dec;
using testing::dec;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dinps;
namespace dp = pds::dip;
namespace dc = pds::dipc;

std::string dinps(int anno, const char* aliquota, const char* aliquota1Q, const char* annuo) {
    pds::Record r(di::tracciato);
    r.setTesto(di::DI_TIPO, "A");
    r.setIntero(di::DI_ANNO, anno);
    r.setDec(di::DI_ALIQUOTA_ASPI, dec(aliquota));
    r.setDec(di::DI_ALIQUOTA_ASPI_1Q, dec(aliquota1Q));
    r.setDec(di::DI_IMPORTO_ANNUO_ASPI, dec(annuo));
    return r.immagine();
}

class ContributoAspi : public ::testing::Test {
  public:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("dinps", ARCHIVIO_DINPS);
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        testing::creaArchivio("dipc", "/usr/pag/0001/dipc");
        std::string q(static_cast<std::size_t>(pds::tabqu::tracciato.lunghezza), '\0');
        pds::setTesto(q, pds::tabqu::TQ_TIPO, "2");
        pds::setIntero(q, pds::tabqu::TQ_CODICE, 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q), 0);
        // INPS's 2024 NASpI monthly ceiling (1,550.42 euro) and the 41 % of the contribution
        // (82 % for collective dismissals).
        ASSERT_EQ(testing::aggiungiRecord(ARCHIVIO_DINPS, dinps(2024, "41", "82", "1550.42")), 0);

        anagrafica_.setIntero(dp::DIP_NUMERO, 7);
        anagrafica_.setIntero(dp::DIP_ANNO, 2024);
        anagrafica_.setData(dp::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2019, 4, 15));
        busta_.setTesto(bu::BU_TIPO, "B");
        busta_.setIntero(bu::BU_ANNO, 2024);
        busta_.setIntero(bu::BU_DIPENDENTE, 7);
        busta_.setIntero(bu::BU_MESE, 3);
        busta_.setTesto(bu::BU_GENERE, "B");
        busta_.setIntero(bu::BU_QUALIFICA, 1);
        busta_.setTesto(bu::BU_CATEGORIA, "I");
        busta_.setTesto(bu::BU_ASPI_FINE_RAPPORTO, "S");
        busta_.setData(bu::BU_DATA, core::numeroGiorno(2024, 3, 31));
        busta_.setTesto(bu::BU_MOTIVO_CESSAZIONE, "1A");
        cessazione(15);
        // An open-ended employment: every month of the four years is an 'I' month.
        std::string c(static_cast<std::size_t>(dc::tracciato.lunghezza), '\0');
        pds::setTesto(c, dc::DC_TIPO, "A");
        pds::setIntero(c, dc::DC_NUMERO, 7);
        pds::setIntero(c, dc::DC_ANNO, 2024);
        for (int a = 0; a < 4; ++a)
            pds::setTesto(c, dc::DC_ASPI_MESI, "IIIIIIIIIIII", a);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipc", c), 0);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    void cessazione(int giorno) {
        const int32_t data = core::numeroGiorno(2024, 3, giorno);
        busta_.setData(bu::BU_DATA_CESSAZIONE, data);
        busta_.setData(bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
        busta_.setData(bu::BU_PERIODO_FINE, data);
    }
    int calcola() {
        return sbContributoASpIFineRapporto(nullptr, anagrafica_.dati(), busta_.dati(), nc_.data());
    }
    int mesi(int riga) const { return pds::intero(nc_.data(), ab::AB_ASPI_MESI, riga); }
    std::string riga(int r) const {
        return pds::dec(nc_.data(), ab::AB_CONTRIBUTO_ASPI, r).testo(2);
    }
    std::string totale() const {
        char t[7];
        sbTotaleContributoASpI(nc_.data(), t);
        return Dec::carica(t, 7).testo(2);
    }

    // The employee's month letters, the payslip's year first, and the mark of the fixed-term
    // months of an earlier employment, written through the C data's writer.
    void mesiAspi(std::initializer_list<const char*> anni, char tempoDeterminato = ' ') {
        std::vector<char> c(4096, '\0');
        ASSERT_EQ(
            labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(c.data(), 2024, 7, 1, 0),
            0);
        int a = 0;
        for (const char* l : anni)
            pds::setTesto(c.data(), dc::DC_ASPI_MESI, l, a++);
        pds::setLettera(c.data(), dc::DC_ASPI_TEMPO_DETERMINATO, tempoDeterminato);
        ASSERT_EQ(
            labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(c.data(), 2024, 7, 3, 0),
            0);
    }
    char tempoDeterminato() const {
        std::vector<char> c(4096, '\0');
        labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(c.data(), 2024, 7, 1, 0);
        return pds::lettera(c.data(), dc::DC_ASPI_TEMPO_DETERMINATO);
    }

    testing::RadiceTemporanea radice_;
    pds::Record anagrafica_{dp::tracciato};
    pds::Record busta_{bu::tracciato};
    std::vector<char> nc_ = std::vector<char>(2048, '\0');
};

// Hired 15 April 2019, last day 15 March 2024: the 36 months from April 2021 to March 2024.
// Yearly contribution 1,550.42 x 41 % = 635.6722, a twelfth 52.97268: 3 months 158.92,
// 12 months 635.67, 9 months 476.75; total 1,907.01.
TEST_F(ContributoAspi, CessazioneDelDuemilaventiquattroAMano) {
    ASSERT_EQ(calcola(), 0);
    EXPECT_EQ(pds::dec(nc_.data(), ab::AB_ASPI_CONTRIBUTO_ANNUO).testo(4), "635.6722");
    EXPECT_EQ((std::vector<int>{mesi(0), mesi(1), mesi(2), mesi(3)}),
              (std::vector<int>{3, 12, 12, 9}));
    EXPECT_EQ(pds::intero(nc_.data(), ab::AB_ASPI_ANNO_RIGA, 3), 2021);
    EXPECT_EQ(riga(0), "158.92");
    EXPECT_EQ(riga(1), "635.67");
    EXPECT_EQ(riga(3), "476.75");
    EXPECT_EQ(totale(), "1907.01");
}

// The INPS step's preparation of the new-adjustment figures figures the contribution afresh,
// with the other figures it clears.
TEST_F(ContributoAspi, LaPreparazioneDelPassoInpsCalcolaIlContributo) {
    pds::setDec(nc_.data(), ab::AB_NC_FONDO_ESONERATO, dec("12.00"));
    pds::setDec(nc_.data(), ab::AB_CONTRIBUTO_ASPI, dec("99.00"), 2);
    sbPreparaDatiNuovoConguaglio(nullptr, anagrafica_.dati(), busta_.dati(), nc_.data(), 3, 2024);
    EXPECT_EQ(totale(), "1907.01");
    EXPECT_EQ(pds::dec(nc_.data(), ab::AB_NC_FONDO_ESONERATO).testo(2), "0.00");
    // Without the box nothing is due, and the rows of an earlier calculation go.
    busta_.setTesto(bu::BU_ASPI_FINE_RAPPORTO, "N");
    sbPreparaDatiNuovoConguaglio(nullptr, anagrafica_.dati(), busta_.dati(), nc_.data(), 3, 2024);
    EXPECT_EQ(totale(), "0.00");
}

// The termination month counts with 15 days of the employment and more; with 14 the window ends
// with February.
TEST_F(ContributoAspi, MeseDiCessazioneDaQuindiciGiorni) {
    struct Caso {
        int giorno, anno0, anno3;
    } casi[] = {{31, 3, 9}, {15, 3, 9}, {14, 2, 10}};
    for (const Caso& c : casi) {
        cessazione(c.giorno);
        ASSERT_EQ(calcola(), 0);
        EXPECT_EQ(mesi(0), c.anno0) << c.giorno;
        EXPECT_EQ(mesi(3), c.anno3) << c.giorno;
        EXPECT_EQ(mesi(0) + mesi(1) + mesi(2) + mesi(3), 36) << c.giorno;
    }
}

TEST_F(ContributoAspi, SenzaCasellaNienteDovuto) {
    busta_.setTesto(bu::BU_ASPI_FINE_RAPPORTO, "N");
    ASSERT_EQ(calcola(), 0);
    EXPECT_EQ(mesi(0), 0);
    EXPECT_EQ(totale(), "0.00");
}

// Collective dismissals: code "1Q" takes the 82 % rate, tripled with kind '8' only.
TEST_F(ContributoAspi, LicenziamentoCollettivo) {
    busta_.setTesto(bu::BU_MOTIVO_CESSAZIONE, "1Q");
    busta_.setTesto(bu::BU_TIPO_FINE_RAPPORTO, "A");
    ASSERT_EQ(calcola(), 0);
    EXPECT_EQ(riga(1), "1271.34");
    busta_.setTesto(bu::BU_TIPO_FINE_RAPPORTO, "8");
    ASSERT_EQ(calcola(), 0);
    EXPECT_EQ(riga(1), "3814.03");
}

// Days that do not accrue: 44 give one month, 45 two, and the row is taken off the total.
TEST_F(ContributoAspi, MesiNonMaturati) {
    for (auto [giorni, attesi] : {std::pair{14, 0}, {15, 1}, {44, 1}, {45, 2}}) {
        pds::setIntero(nc_.data(), ab::AB_ASPI_GIORNI_NON_MATURATI, giorni);
        pds::setIntero(nc_.data(), ab::AB_ASPI_GIORNI_MESE_CESSAZIONE, 0);
        sbMesiNonMaturazioneASpI(busta_.dati(), nc_.data());
        EXPECT_EQ(pds::intero(nc_.data(), ab::AB_ASPI_MESI_NON_MATURATI), attesi) << giorni;
    }
    pds::setDec(nc_.data(), ab::AB_ASPI_CONTRIBUTO_ANNUO, dec("635.6722"));
    sbRigaContributoASpI(busta_.dati(), nc_.data(), 4);
    EXPECT_EQ(pds::dec(nc_.data(), ab::AB_DETRAZIONE_ASPI).testo(2), "105.95");
}

// An additional payslip of the termination: the date of the termination payslip of the month
// with the same hiring date, and the 45 days that payslip holds as not accrued (two months,
// 2 x 52.97268 = 105.95) taken off: 1,907.01 - 105.95.
TEST_F(ContributoAspi, BustaAggiuntivaDellaCessazione) {
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
    const int32_t assunzione = core::numeroGiorno(2019, 4, 15);
    pds::Record cessata = busta_;
    cessata.setTesto(bu::BU_TIPO_CESSAZIONE, "C");
    cessata.setData(bu::BU_DATA_ASSUNZIONE, assunzione);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", cessata.immagine()), 0);
    pds::Record altra(ab::tracciato);
    altra.setTesto(ab::AB_TIPO, "E");
    altra.setIntero(ab::AB_ANNO, 2024);
    altra.setIntero(ab::AB_DIPENDENTE, 7);
    altra.setIntero(ab::AB_MESE, 3);
    altra.setTesto(ab::AB_GENERE, "B");
    altra.setIntero(ab::AB_ASPI_GIORNI_MESE_CESSAZIONE, 45);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/abuste", altra.immagine()), 0);

    busta_.setTesto(bu::BU_GENERE, "A");
    busta_.setTesto(bu::BU_BASE_N, "N");
    busta_.setData(bu::BU_DATA_ASSUNZIONE, assunzione);
    busta_.setData(bu::BU_DATA_CESSAZIONE, 0);
    ASSERT_EQ(calcola(), 0);
    EXPECT_EQ((std::vector<int>{mesi(0), mesi(1), mesi(2), mesi(3)}),
              (std::vector<int>{3, 12, 12, 9}));
    EXPECT_EQ(pds::intero(nc_.data(), ab::AB_ASPI_MESI_NON_MATURATI), 2);
    EXPECT_EQ(totale(), "1801.06");
    // Without the termination payslip nothing is due.
    busta_.setData(bu::BU_DATA_ASSUNZIONE, core::numeroGiorno(2020, 1, 1));
    ASSERT_EQ(calcola(), 0);
    EXPECT_EQ(totale(), "0.00");
}

TEST_F(ContributoAspi, DatiInpsDellAnnoPiuVicino) {
    testing::creaArchivio("dinps", ARCHIVIO_DINPS);
    ASSERT_EQ(testing::aggiungiRecord(ARCHIVIO_DINPS, dinps(2019, "41", "82", "1328.76")), 0);
    ASSERT_EQ(testing::aggiungiRecord(ARCHIVIO_DINPS, dinps(2021, "41", "82", "1335.40")), 0);
    std::vector<char> r(2048, '\0');
    ASSERT_EQ(fnLeggiTabellaDinps(2020, r.data()), 1);
    EXPECT_EQ(pds::intero(r.data(), di::DI_ANNO), 2019);
    ASSERT_EQ(fnLeggiTabellaDinps(2022, r.data()), 1);
    EXPECT_EQ(pds::intero(r.data(), di::DI_ANNO), 2021);
    EXPECT_EQ(fnLeggiTabellaDinps(2018, r.data()), 0);
}

// The payslip's month after a gap that follows fixed-term months: those months belong to an
// earlier employment (marked only when the month counts: 15 days of the employment or more).
TEST_F(ContributoAspi, MeseDopoUnaPausaSeguitaAlTempoDeterminato) {
    struct Caso {
        const char* anno;
        const char* annoPrima;
        int giorno;  // of the termination in March
        int atteso;
    } casi[] = {
        {"            ", "DDDDDD      ", 31, 1},  // February blank, fixed-term months of 2023
        {"            ", "            ", 31, 0},  // no fixed-term month before the gap
        {"II          ", "DDDDDD      ", 31, 0},  // no gap before March
        {"            ", "DDDDDD      ", 10, 0},  // 10 days of March: the month does not count
    };
    for (const Caso& c : casi) {
        mesiAspi({c.anno, c.annoPrima, "", ""});
        cessazione(c.giorno);
        EXPECT_EQ(fnAggiornaMeseASpI(anagrafica_.dati(), busta_.dati(), nc_.data(), 1), c.atteso)
            << c.anno << "|" << c.annoPrima << " " << c.giorno;
        EXPECT_EQ(tempoDeterminato(), c.atteso == 1 ? 'S' : ' ') << c.anno << " " << c.giorno;
    }
    // Without writing, the C data stay as they were.
    mesiAspi({"", "DDDDDD      ", "", ""});
    cessazione(31);
    EXPECT_EQ(fnAggiornaMeseASpI(anagrafica_.dati(), busta_.dati(), nc_.data(), 0), 1);
    EXPECT_EQ(tempoDeterminato(), ' ');
}

// Hired on 1 March 2024 and gone on the 31st, after six fixed-term months of 2023 with another
// employment: only March counts (52.97), whether the C data mark those months or the month shows
// them; with fixed-term months right before March the employment runs on and they all count.
TEST_F(ContributoAspi, TempoDeterminatoDiUnAltroRapportoEscluso) {
    anagrafica_.setData(dp::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2024, 3, 1));
    cessazione(31);
    struct Caso {
        const char* anno;
        char marcato;
        int mesiAnno, mesiPrima;
    } casi[] = {{"", ' ', 1, 0}, {"", 'S', 1, 0}, {"DD", ' ', 3, 6}};
    for (const Caso& c : casi) {
        mesiAspi({c.anno, "DDDDDD      ", "", ""}, c.marcato);
        ASSERT_EQ(calcola(), 0);
        EXPECT_EQ(mesi(0), c.mesiAnno) << c.anno << c.marcato;
        EXPECT_EQ(mesi(1), c.mesiPrima) << c.anno << c.marcato;
    }
    EXPECT_EQ(riga(0), "158.92");
}

TEST_F(ContributoAspi, LetteraDelMese) {
    struct Caso {
        const char* cessazione;
        char flag297;
        const char* tipo;
        char tipoLavoratore;
        char attesa;
    } casi[] = {{" ", 'S', "G1", ' ', 'I'}, {" ", 'S', "00", ' ', 'D'}, {" ", ' ', "53", ' ', 'D'},
                {" ", ' ', "00", ' ', 'I'}, {"I", ' ', "53", ' ', 'D'}, {"I", ' ', "A0", '5', 'I'},
                {"I", ' ', "A0", ' ', 'D'}, {"D", ' ', "00", ' ', 'D'}, {"S", ' ', "G0", ' ', 'I'}};
    for (const Caso& c : casi) {
        busta_.setTesto(bu::BU_CATEGORIA, c.cessazione);
        anagrafica_.setTesto(dp::DIP_STAGIONALE, std::string(1, c.flag297));
        pds::setTesto(nc_.data(), ab::AB_TIPO_CONTRIBUZIONE, c.tipo);
        pds::setLettera(nc_.data(), ab::AB_TIPO_LAVORATORE, c.tipoLavoratore);
        char lettera = ' ';
        sbTipoMeseASpI(anagrafica_.dati(), busta_.dati(), nc_.data(), &lettera);
        EXPECT_EQ(lettera, c.attesa) << c.cessazione << c.tipo;
    }
}

// The rows edited by the user through the exports: 36 months of 2021-2024 entered by hand
// (9, 12, 12, 3) less 45 days that do not accrue (two months): 1,907.01 - 105.95 = 1,801.06.
TEST_F(ContributoAspi, RigheModificateDallUtenteConLeEsportazioni) {
    using Riga = void (*)(const char*, char*, int32_t);
    using Mesi = void (*)(const char*, char*);
    using Totale = void (*)(const char*, char*);
    const auto riga =
        reinterpret_cast<Riga>(trovaEsportazione("sbContributoASpIFineRapporto_CalcolaRigaW32"));
    const auto nonMaturati = reinterpret_cast<Mesi>(
        trovaEsportazione("sbContributoASpIFineRapporto_CalcolaMesiNoMaturazioneW32"));
    const auto totalizza =
        reinterpret_cast<Totale>(trovaEsportazione("sbContributoASpIFineRapporto_TotalizzaW32"));
    ASSERT_NE(riga, nullptr);
    ASSERT_NE(nonMaturati, nullptr);
    ASSERT_NE(totalizza, nullptr);
    pds::setDec(nc_.data(), ab::AB_ASPI_CONTRIBUTO_ANNUO, dec("635.6722"));
    const int mesiAnni[] = {3, 12, 12, 9};
    for (int r = 0; r < 4; ++r) {
        pds::setIntero(nc_.data(), ab::AB_ASPI_MESI, mesiAnni[r], r);
        riga(busta_.dati(), nc_.data(), r);
    }
    pds::setIntero(nc_.data(), ab::AB_ASPI_GIORNI_NON_MATURATI, 45);
    nonMaturati(busta_.dati(), nc_.data());
    riga(busta_.dati(), nc_.data(), 4);
    char t[7];
    totalizza(nc_.data(), t);
    EXPECT_EQ(Dec::carica(t, 7).testo(2), "1801.06");
}

}  // namespace
}  // namespace kal::payslip
