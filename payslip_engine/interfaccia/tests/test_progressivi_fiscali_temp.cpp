// The employee's fiscal progressive figures written into the caller's temporary archive: one
// record per payslip of the current hiring up to the payslip itself, the year's summary record
// with the figures from outside the payslips, and the payslip last from its own pay items.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/adip.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/progressivi_fiscali.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dp = pds::dipprec;
namespace pf = pds::progressivi_fiscali;
namespace lf = labor::files;
using core::Dec;
using testing::dec;

constexpr int DIPENDENTE = 12;
constexpr char ARCHIVIO[] = "/usr/pag/0001/progfisc";

class ProgressiviFiscaliTemp : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        testing::creaArchivio("ditte", "/usr/pag/base/ditte");
        pds::Record d(pds::ditte::tracciato);
        d.setTesto(pds::ditte::DT_TIPO, "A");
        d.setIntero(pds::ditte::DT_DITTA, 1);
        d.setIntero(pds::ditte::DT_MESE_CONGUAGLIO, 12);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", d.immagine()), 0);
        for (const char* a : {"buste", "cbuste", "abuste", "dip", "dipa", "dipc", "dipprec"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        prova::scriviDefinizioni({prova::definizione(801, "IRPFOR", '-', 'M'),
                                  prova::definizione(802, "COMACC", '-', 'M'),
                                  prova::definizione(803, "ACCFOR", '-', 'M')});
        // The clerk of 2024: the unpaid payslips of the year 300.00 taxable and 69.00 withheld;
        // the previous December 1,200.00 and 276.00, of which 200.00 and 46.00 unpaid; the data C
        // 50.00 and 10.00.
        std::vector<char> m(2048, '\0');
        pds::recordVuoto(pds::dip::tracciato, m.data());
        pds::setTesto(m.data(), pds::dip::DIP_CODICE_LAVORATORE, "RSSMRA80A01H501U");
        ASSERT_EQ(lf::fnLAVAccessoAnagraficaDipendentiW32(m.data(), 2024, DIPENDENTE, 3, 0), 0);
        std::vector<char> n(2048, '\0');
        pds::setDec(n.data(), pds::numerica::NU_IMPONIBILE_DICEMBRE_PRECEDENTE, dec("1200"));
        pds::setDec(n.data(), pds::numerica::NU_RITENUTE_DICEMBRE_PRECEDENTE, dec("276"));
        ASSERT_EQ(lf::fnLAVAccessoNumericaDipendentiW32(n.data(), 2024, DIPENDENTE, 3, 0), 0);
        std::vector<char> s(2048, '\0');
        pds::setDec(s.data(), pds::dipa::DA_IMPONIBILE_BUSTE_NON_PAGATE, dec("300"));
        pds::setDec(s.data(), pds::dipa::DA_RITENUTE_BUSTE_NON_PAGATE, dec("69"));
        pds::setDec(s.data(), pds::dipa::DA_IMPONIBILE_NON_PAGATE_DICEMBRE, dec("200"));
        pds::setDec(s.data(), pds::dipa::DA_RITENUTE_NON_PAGATE_DICEMBRE, dec("46"));
        ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipendentiW32(s.data(), 2024, DIPENDENTE, 3, 0),
                  0);
        std::vector<char> c(lf::LUNGHEZZA_RECORD_DIPC, '\0');
        pds::setDec(c.data(), pds::dipc::DC_IMPORTO_67, dec("50"));
        pds::setDec(c.data(), pds::dipc::DC_IMPORTO_74, dec("10"));
        ASSERT_EQ(
            lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(c.data(), 2024, DIPENDENTE, 3, 0),
            0);
        // January and February of the hiring of 1 January 2024, each 1,816.20 taxable and 211.23
        // withheld; January also 20.00 of flat-rate tax and 15.00 of municipal advance. A
        // February payslip of an earlier hiring is not this relation's.
        busta(1, 0, '1', {{801, "-20"}, {802, "-15"}});
        busta(2, 0, '1', {});
        busta(2, 1, '2', {});
        // An earlier employment of the year: 5,000.00 taxable, 1,150.00 withheld, 40.00 and 12.00
        // further; one kept for the certification only counts nothing.
        rapportoPrecedente(1, ' ');
        rapportoPrecedente(2, 'S');
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    // A stored base payslip of 2024 (number `numero`) of the hiring `assunzione` ('1' the current
    // one), its stored items and new-adjustment data.
    static pds::Record bustaDelMese(int mese, int numero, char assunzione) {
        pds::Record r(bu::tracciato);
        r.setTesto(bu::BU_TIPO, "B");
        r.setIntero(bu::BU_ANNO, 2024);
        r.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        r.setIntero(bu::BU_MESE, mese);
        r.setTesto(bu::BU_GENERE, "B");
        r.setIntero(bu::BU_NUMERO, numero);
        pds::setData(r.dati(), bu::BU_DATA_ASSUNZIONE,
                     assunzione == '1' ? testing::giorno(2024, 1, 1) : testing::giorno(2022, 6, 1));
        r.setDec(bu::BU_IMPONIBILE_IRPEF, dec("1816.20"));
        r.setDec(bu::BU_IMPOSTA_DOVUTA, dec("211.23"));
        return r;
    }
    static void busta(int mese, int numero, char assunzione,
                      std::vector<std::pair<int, const char*>> voci) {
        pds::Record r = bustaDelMese(mese, numero, assunzione);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", r.immagine()), 0);
        pds::Record c(cb::tracciato);
        c.setTesto(cb::CB_TIPO, "C");
        c.setIntero(cb::CB_ANNO, 2024);
        c.setIntero(cb::CB_DIPENDENTE, DIPENDENTE);
        c.setIntero(cb::CB_MESE, mese);
        c.setTesto(cb::CB_GENERE, "B");
        c.setIntero(cb::CB_NUMERO, numero);
        for (std::size_t i = 0; i < voci.size(); ++i) {
            pds::setIntero(c.dati(), cb::CB_CODICE, voci[i].first, static_cast<int>(i));
            pds::setDec(c.dati(), cb::CB_IMPORTO, dec(voci[i].second), static_cast<int>(i));
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
        std::vector<char> nc(2048, '\0');
        ASSERT_EQ(lf::fnLAVAccessoDatiNuovoConguaglioW32(r.dati(), nc.data(), 3, 0), 0);
    }
    static void rapportoPrecedente(int progressivo, char soloCertificazione) {
        pds::Record p(dp::tracciato);
        p.setTesto(dp::DPR_TIPO, "N");
        p.setIntero(dp::DPR_ANNO, 2024);
        p.setIntero(dp::DPR_DIPENDENTE, DIPENDENTE);
        p.setIntero(dp::DPR_PROGRESSIVO, progressivo);
        pds::setLettera(p.dati(), dp::DPR_SOLO_CERTIFICAZIONE, soloCertificazione);
        p.setDec(dp::DPR_PROGRESSIVO_IMPONIBILE, dec("5000"));
        p.setDec(dp::DPR_PROGRESSIVO_RITENUTE, dec("1150"));
        p.setDec(dp::DPR_PROGRESSIVO_ALTRO_56, dec("40"));
        p.setDec(dp::DPR_PROGRESSIVO_ALTRO_251, dec("12"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipprec", p.immagine()), 0);
    }
    // The archive's records in key order: kind, month, taxable income, tax, municipal advance.
    using Riga = std::tuple<char, int, std::string, std::string, std::string>;
    static std::vector<Riga> letti() {
        std::vector<Riga> righe;
        isam::ArchivioAperto a(ARCHIVIO, 'r', 'm');
        std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int e = a.leggiPrimo(r); e == 0; e = a.leggiSuccessivo(r))
            righe.emplace_back(pds::lettera(r.data(), bu::BU_TIPO),
                               pds::intero(r.data(), bu::BU_MESE),
                               pds::dec(r.data(), bu::BU_IMPONIBILE_IRPEF).testo(2),
                               pds::dec(r.data(), bu::BU_IMPOSTA_DOVUTA).testo(2),
                               pds::dec(r.data(), bu::BU_ACCONTO_COMUNALE_CESSAZIONE).testo(2));
        return righe;
    }
    static std::vector<char> riepilogo() {
        isam::ArchivioAperto a(ARCHIVIO, 'r', 'm');
        std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        pds::setLettera(r.data(), pf::PFD_TIPO, 'T');
        pds::setIntero(r.data(), pf::PFD_ANNO, 2024);
        pds::setIntero(r.data(), pf::PFD_DIPENDENTE, DIPENDENTE);
        EXPECT_EQ(a.leggiEsatto(r), 0);
        return r;
    }

    testing::RadiceTemporanea radice_;
};

// March 2024 of the clerk: January with its 20.00 of flat-rate tax (231.23) and 15.00 of
// municipal advance, February, the year's summary, then March from its own items (3.00 of
// flat-rate municipal advance). The summary: the unpaid payslips' 300.00 and 69.00 (none of
// March's is unpaid), the earlier employment's 5,000.00, 1,150.00 and 40.00 + 12.00 = 52.00, the
// previous December 1,200.00 - 200.00 = 1,000.00 and 276.00 - 46.00 = 230.00, the data C 50.00
// and 10.00. A base payslip of option '2' hands its adjustment on and gets no record of its own.
TEST_F(ProgressiviFiscaliTemp, BusteDellAnnoERiepilogo) {
    pds::Record marzo = bustaDelMese(3, 0, '1');
    pds::Record voci(cb::tracciato);
    pds::setIntero(voci.dati(), cb::CB_CODICE, 803, 0);
    pds::setDec(voci.dati(), cb::CB_IMPORTO, dec("-3"), 0);
    const std::vector<Riga> mesi = {{'B', 1, "1816.20", "231.23", "15.00"},
                                    {'B', 2, "1816.20", "211.23", "0.00"}};
    const Riga totali{'T', 0, "0.00", "0.00", "0.00"};
    for (const char opzione : {' ', '2'}) {
        SCOPED_TRACE(opzione);
        testing::creaArchivio("buste", ARCHIVIO);
        pds::setLettera(marzo.dati(), bu::BU_LETTERA_CONGUAGLIO_2, opzione);
        testing::PromptScriptato prompt;
        EXPECT_EQ(ProgressiviFiscaliBustaPaga_fnScriviFileTempW32(ARCHIVIO, 1, marzo.dati(),
                                                                  voci.dati(), 0),
                  0);
        EXPECT_TRUE(prompt.esaurito());
        std::vector<Riga> attesi = mesi;
        if (opzione == ' ') attesi.push_back({'B', 3, "1816.20", "211.23", "3.00"});
        attesi.push_back(totali);
        EXPECT_EQ(letti(), attesi);
        const std::vector<char> t = riepilogo();
        auto campo = [&](const pds::Campo& c) { return pds::dec(t.data(), c).testo(2); };
        EXPECT_EQ(campo(pf::PFD_IMPONIBILE_NON_PAGATE), "300.00");
        EXPECT_EQ(campo(pf::PFD_RITENUTE_NON_PAGATE), "69.00");
        EXPECT_EQ(campo(pf::PFD_IMPONIBILE_ALTRI_RAPPORTI), "5000.00");
        EXPECT_EQ(campo(pf::PFD_RITENUTE_ALTRI_RAPPORTI), "1150.00");
        EXPECT_EQ(campo(pf::PFD_ALTRO_ALTRI_RAPPORTI), "52.00");
        EXPECT_EQ(campo(pf::PFD_IMPONIBILE_DICEMBRE_PRECEDENTE), "1000.00");
        EXPECT_EQ(campo(pf::PFD_RITENUTE_DICEMBRE_PRECEDENTE), "230.00");
        EXPECT_EQ(campo(pf::PFD_DATI_C_67), "50.00");
        EXPECT_EQ(campo(pf::PFD_DATI_C_74), "10.00");
        EXPECT_EQ(campo(pf::PFD_IMPONIBILE_ACQUISITO), "0.00");
    }
}

// The card acquired from another payroll: 4,000.00 taxable, 920.00 withheld and 25.00 at 1504 of
// its companion stand on their own. When an earlier employment transferred from another company
// is marked in the companion, its 25.00 takes the place of the earlier employments' further
// amount (52.00) and the card's figures are left to that employment.
TEST_F(ProgressiviFiscaliTemp, CartaAcquisitaDaAltroGestionale) {
    testing::creaArchivio("adip", "/usr/pag/0001/adip");
    std::vector<char> carta(2048, '\0'), compagno(2048, '\0');
    for (auto* r : {&carta, &compagno}) {
        pds::setLettera(r->data(), pds::adip::AD_TIPO, r == &carta ? 'N' : 'D');
        pds::setIntero(r->data(), pds::adip::AD_NUMERO, DIPENDENTE);
        pds::setIntero(r->data(), pds::adip::AD_ANNO, 2024);
    }
    pds::setDec(carta.data(), pds::numerica::NU_IMPONIBILE_FISCALE, dec("4000"));
    pds::setDec(carta.data(), pds::numerica::NU_RITENUTE_IRPEF, dec("920"));
    pds::setDec(compagno.data(), pds::adip::AD_IMPORTO_1504, dec("25"));
    pds::setLettera(compagno.data(), pds::adip::AD_SEGNI_ALTRA_AZIENDA, 'X', 3);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/adip", std::string(carta.data(), 2048)), 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/adip", std::string(compagno.data(), 2048)), 0);
    struct Caso {
        bool segnato;
        const char *altro, *imponibile, *ritenute, *importo1504;
    };
    for (const Caso& c : {Caso{false, "52.00", "4000.00", "920.00", "25.00"},
                          Caso{true, "25.00", "0.00", "0.00", "0.00"}}) {
        SCOPED_TRACE(c.segnato);
        if (c.segnato) {
            pds::Record p(dp::tracciato);
            p.setTesto(dp::DPR_TIPO, "N");
            p.setIntero(dp::DPR_ANNO, 2024);
            p.setIntero(dp::DPR_DIPENDENTE, DIPENDENTE);
            p.setIntero(dp::DPR_PROGRESSIVO, 3);
            p.setTesto(dp::DPR_PASSAGGIO_DIRETTO, "S");
            p.setIntero(dp::DPR_ALTRA_AZIENDA, 2);
            p.setIntero(dp::DPR_POSIZIONE_SEGNO_ACQUISITO, 3);
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipprec", p.immagine()), 0);
        }
        testing::creaArchivio("buste", ARCHIVIO);
        pds::Record marzo = bustaDelMese(3, 0, '1');
        EXPECT_EQ(
            ProgressiviFiscaliBustaPaga_fnScriviFileTempW32(ARCHIVIO, 1, marzo.dati(), nullptr, 0),
            0);
        const std::vector<char> t = riepilogo();
        auto campo = [&](const pds::Campo& f) { return pds::dec(t.data(), f).testo(2); };
        EXPECT_EQ(campo(pf::PFD_ALTRO_ALTRI_RAPPORTI), c.altro);
        EXPECT_EQ(campo(pf::PFD_IMPONIBILE_ACQUISITO), c.imponibile);
        EXPECT_EQ(campo(pf::PFD_RITENUTE_ACQUISITE), c.ritenute);
        EXPECT_EQ(campo(pf::PFD_ACQUISITO_1504), c.importo1504);
    }
}

// January 2024 of a company that adjusts the previous year in January: the payslips of 2023 and
// its summary first (December 2023's 1,816.20 and 211.23; the employee's records of 2023 are not
// there, so the summary holds nothing), and no record of 2024; a leaver's January goes on with
// 2024's summary and January itself.
TEST_F(ProgressiviFiscaliTemp, ConguaglioDifferitoDellAnnoPrecedente) {
    {
        isam::ArchivioAperto ditte("/usr/pag/base/ditte", 'u', 'a');
        std::vector<char> d(static_cast<std::size_t>(ditte.lunghezzaRecord()), '\0');
        pds::setTesto(d.data(), pds::ditte::DT_TIPO, "A");
        pds::setIntero(d.data(), pds::ditte::DT_DITTA, 1);
        ASSERT_EQ(ditte.leggiEsatto(d), 0);
        pds::setIntero(d.data(), pds::ditte::DT_MESE_CONGUAGLIO, 1);
        ASSERT_EQ(ditte.riscrivi(d), 0);
    }
    pds::Record dicembre = bustaDelMese(12, 0, '1');
    dicembre.setIntero(bu::BU_ANNO, 2023);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", dicembre.immagine()), 0);
    pds::Record c(cb::tracciato);
    c.setTesto(cb::CB_TIPO, "C");
    c.setIntero(cb::CB_ANNO, 2023);
    c.setIntero(cb::CB_DIPENDENTE, DIPENDENTE);
    c.setIntero(cb::CB_MESE, 12);
    c.setTesto(cb::CB_GENERE, "B");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    std::vector<char> nc(2048, '\0');
    ASSERT_EQ(lf::fnLAVAccessoDatiNuovoConguaglioW32(dicembre.dati(), nc.data(), 3, 0), 0);
    const Riga dicembre2023{'B', 12, "1816.20", "211.23", "0.00"};
    const Riga gennaio2024{'B', 1, "1816.20", "211.23", "0.00"};
    const Riga totali{'T', 0, "0.00", "0.00", "0.00"};
    for (const char cessazione : {' ', 'S'}) {
        SCOPED_TRACE(cessazione);
        testing::creaArchivio("buste", ARCHIVIO);
        pds::Record gennaio = bustaDelMese(1, 0, '1');
        pds::setLettera(gennaio.dati(), bu::BU_CONGUAGLIO_CESSAZIONE, cessazione);
        EXPECT_EQ(ProgressiviFiscaliBustaPaga_fnScriviFileTempW32(ARCHIVIO, 1, gennaio.dati(),
                                                                  nullptr, 0),
                  0);
        const std::vector<Riga> attesi =
            cessazione == 'S' ? std::vector<Riga>{dicembre2023, gennaio2024, totali, totali}
                              : std::vector<Riga>{dicembre2023, totali};
        EXPECT_EQ(letti(), attesi);
    }
}

// An archive that cannot be opened is told and nothing is written.
TEST_F(ProgressiviFiscaliTemp, ArchivioNonApribile) {
    pds::Record marzo = bustaDelMese(3, 0, '1');
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0001/manca");
    EXPECT_EQ(ProgressiviFiscaliBustaPaga_fnScriviFileTempW32("/usr/pag/0001/manca", 1,
                                                              marzo.dati(), nullptr, 0),
              -1);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
