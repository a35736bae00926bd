// The pension-fund contributions of the year against the deductible limit (5,164.57 a year in
// 2024): the numeric card's, the year's earlier payslips' not yet on the card and this payslip's;
// the excess, at most this payslip's own, goes back into the IRPEF base; the first-employment
// raise of the limit.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/fondi/causale_busta_precedente.hpp"
#include "payslip_engine/fondi/fondi_pensione.hpp"
#include "payslip_engine/fondi/fondi_pensione_anno.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/fondo.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace da = pds::dipa;
namespace dip = pds::dip;
namespace fo = pds::fondo;
namespace rcb = pds::riga_causale_busta;
using testing::dec;

constexpr int FONDO = 7;
constexpr int SEZIONE = 2;

class FondiPensioneAnno : public ::testing::Test {
  public:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"buste", "dip", "dipa"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        fondo('S', ' ');
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_ANNO, 2024);
        pds::setIntero(a, dip::DIP_NUMERO, 12);
        pds::setIntero(a, dip::DIP_CODICE_FONDO, FONDO);
        pds::setIntero(a, dip::DIP_SOTTOCODICE_FONDO, SEZIONE);
        pds::recordVuoto(ab::tracciato, ctx_->altriDatiBusta);
        pds::recordVuoto(ab::tracciato, ctx_->datiNuovoConguaglio);
        dec("5164.57").salva(ctx_->fiscali.ulterioriDetrazioni[1], 7);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_CODICE_FONDO, FONDO);
        pds::setIntero(b, bu::BU_SOTTOCODICE_FONDO, SEZIONE);
        pds::setDec(b, bu::BU_IMPONIBILE_IRPEF, dec("1940.93"));
        pds::setDec(b, bu::BU_FONDO, dec("1200"));
        pds::setDec(b, bu::BU_FP_RETRIBUZIONE_CONVENZIONALE, dec("800"));
        // February's payslip, not yet on the numeric card.
        pds::Record febbraio(bu::tracciato);
        std::memcpy(febbraio.dati(), b, static_cast<std::size_t>(febbraio.lunghezza()));
        pds::setLettera(febbraio.dati(), bu::BU_TIPO, 'B');
        pds::setIntero(febbraio.dati(), bu::BU_MESE, 2);
        pds::setDec(febbraio.dati(), bu::BU_FONDO, dec("150"));
        pds::setDec(febbraio.dati(), bu::BU_FP_RETRIBUZIONE_CONVENZIONALE, dec("100"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", febbraio.immagine()), 0);
    }
    void TearDown() override { valoriModulo().flagValuta = 0; }
    void fondo(char aziendaDeducibile, char fuori) {
        pds::Record f(fo::tracciato);
        pds::setTesto(f.dati(), fo::FO_TIPO, "S");
        pds::setIntero(f.dati(), fo::FO_CODICE, FONDO);
        pds::setIntero(f.dati(), fo::FO_SOTTOCODICE, SEZIONE);
        pds::setLettera(f.dati(), fo::FO_AZIENDA_DEDUCIBILE, aziendaDeducibile);
        pds::setLettera(f.dati(), fo::FO_FUORI_DEDUZIONE, fuori);
        testing::creaArchivio("fondo", ARCHIVIO_FONDO_PENSIONE);
        ASSERT_EQ(testing::aggiungiRecord(ARCHIVIO_FONDO_PENSIONE, f.immagine()), 0);
    }
    // The contributions of the year already on the numeric card.
    void scheda(const char* importo) {
        std::vector<char> s(2048, '\0');
        pds::setDec(s.data(), pds::numerica::NU_FONDI_PENSIONE_1504, dec(importo));
        ASSERT_EQ(labor::files::fnLAVAccessoNumericaDipendentiW32(s.data(), 2024, 12,
                                                                  labor::files::MODO_SCRIVI, 1),
                  0);
    }
    // The first-employment deduction of the supplementary data of a year (2024 unless said).
    void primaOccupazione(int anno, const char* importo, int annoDati = 2024) {
        std::vector<char> s(2048, '\0');
        pds::setIntero(s.data(), da::DA_ANNO, annoDati);
        pds::setIntero(s.data(), da::DA_ANNO_PRIMA_OCCUPAZIONE, anno);
        pds::setDec(s.data(), da::DA_DEDUZIONE_PRIMA_OCCUPAZIONE, dec(importo));
        ASSERT_EQ(labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(
                      s.data(), annoDati, 12, labor::files::MODO_SCRIVI, 1),
                  0);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(FondiPensioneAnno, LaParteOltreIlLimiteDeducibileTornaNellImponibile) {
    struct Caso {
        const char* nome;
        char aziendaDeducibile;
        char fuori;
        const char* scheda;
        int primoAnno;
        const char* eccedenza;
    } casi[] = {
        // 1,000.00 + 250.00 of February + 2,000.00 of March: within 5,164.57.
        {"entro il limite", 'S', ' ', "1000", 0, "0.00"},
        // 3,000.00 + 250.00 + 2,000.00 = 5,250.00.
        {"oltre il limite", 'S', ' ', "3000", 0, "85.43"},
        // At most the payslip's own 2,000.00 returns.
        {"molto oltre", 'S', ' ', "8000", 0, "2000.00"},
        // Only the worker's: 8,000.00 + 100.00 + 800.00; at most the payslip's 800.00.
        {"solo la quota del lavoratore", ' ', ' ', "8000", 0, "800.00"},
        {"fondo fuori dalla deduzione", 'S', 'T', "8000", 0, "0.00"},
        // The limit raised by 2,582.29 for the first employment of 2020: 8,250.00 - 7,746.86.
        {"prima occupazione", 'S', ' ', "6000", 2020, "503.14"},
        // Twenty years on the raise is over: 8,250.00 - 5,164.57, at most 2,000.00.
        {"prima occupazione finita", 'S', ' ', "6000", 2004, "2000.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        fondo(c.aziendaDeducibile, c.fuori);
        scheda(c.scheda);
        if (c.primoAnno != 0) primaOccupazione(c.primoAnno, "3000");
        EXPECT_EQ(fnContributiFondoPensioneAnno(ctx_.get(), ctx_->altriDatiBusta), 0);
        const core::Dec eccedenza = pds::dec(ctx_->altriDatiBusta, ab::AB_CONTRIBUTI_ASSOGGETTATI);
        EXPECT_EQ(eccedenza.testo(2), c.eccedenza);
        EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_IMPONIBILE_IRPEF).testo(2),
                  (dec("1940.93") + eccedenza).testo(2));
    }
}

// The adjustment of the previous year (adjustment kind 5) raises the deductible limit of
// 5,164.57 by the first employment its own year's data record: 1,000.00 in the 2023 data of a
// first employment of 2020 gives 6,164.57. The host's calculation mode 5 is no adjustment kind:
// the payslip's year is read, whose data hold no first employment, and the limit stays.
TEST_F(FondiPensioneAnno, PrimaOccupazioneDellAnnoDelConguaglio) {
    primaOccupazione(2020, "1000", 2023);
    primaOccupazione(0, "0");
    struct Caso {
        const char* nome;
        int tipoConguaglio;
        int modoCalcolo;
        const char* limite;
    } casi[] = {
        {"conguaglio dell'anno precedente", 5, 0, "6164.57"},
        {"modo 5 dell'host", 0, 5, "5164.57"},
        {"conguaglio dell'anno", 0, 0, "5164.57"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ctx_->tipoConguaglio = c.tipoConguaglio;
        ctx_->modoCalcolo = c.modoCalcolo;
        char limite[7];
        dec("5164.57").salva(limite, 7);
        EXPECT_EQ(sbDeduzionePrimaOccupazione(ctx_.get(), limite), 0);
        EXPECT_EQ(core::Dec::carica(limite, 7).testo(2), c.limite);
    }
}

// A December base payslip of an employee hired in 2020 whose company owes the fund at least
// 600.00 a year: 300.00 already on the numeric card and 30.00 on this payslip.
class MinimoAnnuoFondo : public FondiPensioneAnno {
  public:
    void SetUp() override {
        FondiPensioneAnno::SetUp();
        prova::scriviDefinizioni({prova::definizione(300, "COMIAN", '+', 'G'),
                                  prova::definizione(301, "COAGFO", '+', 'G')});
        pds::Record f(fo::tracciato);
        pds::setTesto(f.dati(), fo::FO_TIPO, "S");
        pds::setIntero(f.dati(), fo::FO_CODICE, FONDO);
        pds::setIntero(f.dati(), fo::FO_SOTTOCODICE, SEZIONE);
        pds::setDec(f.dati(), fo::FO_AZIENDA_FONDO_1, dec("1.55"));
        pds::setDec(f.dati(), fo::FO_MINIMO_ANNUO_1, dec("600"));
        minimo_ = f;
        char* a = ctx_->anagraficaDipendente;
        pds::setLettera(a, dip::DIP_MINIMO_FONDO, 'S');
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2020, 1, 10));
        pds::setIntero(ctx_.busta(), bu::BU_MESE, 12);
        pds::setDec(ctx_.busta(), bu::BU_FONDO, dec("30"));
        primaOccupazione(0, "0");
    }
    void schedaMinimo(const char* azienda, const char* base) {
        std::vector<char> s(2048, '\0');
        pds::setDec(s.data(), pds::numerica::NU_AZIENDA_FONDO_1, dec(azienda));
        pds::setDec(s.data(), pds::numerica::NU_IMPONIBILE_FONDO_1, dec(base));
        ASSERT_EQ(labor::files::fnLAVAccessoNumericaDipendentiW32(s.data(), 2024, 12,
                                                                  labor::files::MODO_SCRIVI, 1),
                  0);
    }
    std::string comian() {
        for (int i = 0; i < riga_causale::NUMERO_RIGHE; ++i)
            if (pds::testo(ctx_->righeCausali[i], rcb::RCB_PERSONALIZZAZIONE) == "COMIAN")
                return pds::dec(ctx_->righeCausali[i], rcb::RCB_IMPORTO).testo(2);
        return "nessuna";
    }
    pds::Record minimo_{fo::tracciato};
};

TEST_F(MinimoAnnuoFondo, LaDifferenzaDalMinimoDellAnnoDiventaCOMIAN) {
    struct Caso {
        const char* nome;
        int32_t ingresso;  // start in the fund (0: the hiring date)
        const char* scheda;
        const char* aliquotaMinimo;
        const char* coagfo;
        char minimo;
        const char* riga;
    } casi[] = {
        // 600.00 - 330.00.
        {"tutto l'anno", 0, "300", "0", "0", 'S', "270.00"},
        // In the fund from 15 March: ten months, 500.00.
        {"dal 15 marzo", core::numeroGiorno(2024, 3, 15), "300", "0", "0", 'S', "170.00"},
        // From 16 March March does not count: nine months, 450.00.
        {"dal 16 marzo", core::numeroGiorno(2024, 3, 16), "300", "0", "0", 'S', "120.00"},
        {"minimo raggiunto", 0, "700", "0", "0", 'S', "nessuna"},
        // The minimum's own rate of 2 % on the year's base of 22,000.00: 440.00.
        {"aliquota del minimo", 0, "300", "2", "0", 'S', "160.00"},
        // The additional contribution items count towards the minimum.
        {"contributo aggiuntivo", 0, "300", "0", "100", 'S', "170.00"},
        {"senza minimo in anagrafica", 0, "300", "0", "0", 'N', "nessuna"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        pds::setDec(minimo_.dati(), fo::FO_ALIQUOTA_MINIMO_1, dec(c.aliquotaMinimo));
        testing::creaArchivio("fondo", ARCHIVIO_FONDO_PENSIONE);
        ASSERT_EQ(testing::aggiungiRecord(ARCHIVIO_FONDO_PENSIONE, minimo_.immagine()), 0);
        schedaMinimo(c.scheda, "20000");
        pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_FONDO_MESE, dec("2000"));
        pds::setData(ctx_->anagraficaDipendente, dip::DIP_DATA_INGRESSO_FONDO, c.ingresso);
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_MINIMO_FONDO, c.minimo);
        // A COMIAN row of an earlier calculation goes when the minimum is reached.
        prova::riga(ctx_.get(), 0, 'C', 300, "COMIAN");
        pds::setDec(ctx_->righeCausali[0], rcb::RCB_IMPORTO, dec("11"));
        prova::riga(ctx_.get(), 1, 'C', 301, "COAGFO");
        pds::setDec(ctx_->righeCausali[1], rcb::RCB_IMPORTO, dec(c.coagfo));
        sbContributoMinimoAnnuoFondo(ctx_.get(), ctx_->recordDitta, ctx_->anagraficaDipendente,
                                     ctx_.busta());
        EXPECT_EQ(comian(), c.minimo == 'S' ? c.riga : "11.00");
    }
}

// December's second payslip (number 1) takes the COMIAN item off the first: the items after it
// move one place down, with their columns and dates, and the last place is left empty.
TEST_F(MinimoAnnuoFondo, ComianTolteDallaBustaPrecedente) {
    std::memcpy(ctx_->codiceDittaTesto, "   1", 4);
    for (const char* a : {"cbuste", "abuste"})
        testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    pds::Record prima(bu::tracciato);
    std::memcpy(prima.dati(), ctx_.busta(), static_cast<std::size_t>(prima.lunghezza()));
    pds::setLettera(prima.dati(), bu::BU_TIPO, 'B');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", prima.immagine()), 0);
    pds::Record causali(cb::tracciato);
    prova::copiaChiave(causali.dati(), prima.dati(), 'C');
    // Two COMIAN items one after the other: the second moves into the first's place and goes too.
    const int codici[] = {301, 300, 300, 301};
    const char* importi[] = {"5", "270", "30", "7"};
    for (int i = 0; i < 4; ++i) {
        pds::setIntero(causali.dati(), cb::CB_CODICE, codici[i], i);
        pds::setDec(causali.dati(), cb::CB_IMPORTO, dec(importi[i]), i);
        pds::setData(causali.dati(), cb::CB_DATA_INIZIO, 45600 + i, i);
    }
    pds::setLettera(causali.dati(), cb::CB_PERIODO_CONGEDO, 'S', 39);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", causali.immagine()), 0);
    pds::Record altri(ab::tracciato);
    prova::copiaChiave(altri.dati(), prima.dati(), 'D');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/abuste", altri.immagine()), 0);
    pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 1);
    auto letti = [&] {
        std::vector<char> r(static_cast<std::size_t>(cb::tracciato.lunghezza), '\0');
        EXPECT_EQ(labor::files::fnLAVLeggiRecordCausaleW32(prima.dati(), r.data(), 1, 0), 0);
        std::string t;
        for (int i = 0; i < 4; ++i)
            t += std::to_string(pds::intero(r.data(), cb::CB_CODICE, i)) + ":" +
                 pds::dec(r.data(), cb::CB_IMPORTO, i).testo(2) + "@" +
                 std::to_string(pds::data(r.data(), cb::CB_DATA_INIZIO, i)) + " ";
        return t + pds::lettera(r.data(), cb::CB_PERIODO_CONGEDO, 39);
    };
    EXPECT_EQ(letti(), "301:5.00@45600 300:270.00@45601 300:30.00@45602 301:7.00@45603 S");
    {
        testing::PromptScriptato prompt;
        EXPECT_EQ(sbEliminaCausaleBustaPrecedente(ctx_.get(), "COMIAN"), 0);
        EXPECT_TRUE(prompt.esaurito());
    }
    EXPECT_EQ(letti(), "301:5.00@45600 301:7.00@45603 0:0.00@0 0:0.00@0 N");
    // No other item to take; the first payslip of the month has no previous.
    EXPECT_EQ(sbEliminaCausaleBustaPrecedente(ctx_.get(), "ANFCON"), 0);
    pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 0);
    EXPECT_EQ(sbEliminaCausaleBustaPrecedente(ctx_.get(), "COMIAN"), 0);
}

}  // namespace
}  // namespace kal::payslip
