// The termination date entered on a payslip: refused before the hiring, in a later month or
// year, or when payslips lie between it and the payslip; refused and withdrawn inside a sickness
// statement of the month; accepted with the termination mark otherwise.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/imposta/date_cessazione.hpp"
#include "payslip_engine/testata/date_cessazione.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
using base::GenereMessaggio;

// Runs the check of the termination date on a March 2024 payslip of employee 12, hired on 7
// January 2020, with the payslip and sickness archives in a temporary root. A test sets the date,
// stores other payslips where needed, scripts the message and calls the check, which returns 1 for
// a refusal and 0 for acceptance. It then looks at what the check wrote in the payslip. Two tests
// call SetUp again by hand to start a further case from a fresh context.
class DateCessazione : public ::testing::Test {
  public:
    void SetUp() override {
        // The context is replaced because SetUp also runs in the middle of a test, when the member
        // still holds the fields of the case before.
        ctx_ = prova::Contesto();
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("infor", "/usr/pag/0001/infor");
        // The record is blanked first, as doing it later would wipe the position and the hiring
        // date.
        pds::recordVuoto(dip::tracciato, ctx_->anagraficaDipendente);
        pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_POSIZIONE, "1 ");
        pds::setData(ctx_->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE,
                     core::numeroGiorno(2020, 1, 7));
        // The settlement starts as requested, so that the sickness test can see the mark taken
        // away.
        pds::setLettera(ctx_.busta(), bu::BU_CONGUAGLIO_CESSAZIONE, 'S');
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }
    void cessazione(int anno, int mese, int giorno) {
        pds::setData(ctx_.busta(), bu::BU_DATA_CESSAZIONE, core::numeroGiorno(anno, mese, giorno));
    }
    // Stores a payslip of 2024 for employee 12, the year and employee of the payslip under check.
    // The two statement dates stay at zero unless given, as for the additional payslip of
    // February.
    void archivia(char genere, int mese, int32_t dal = 0, int32_t al = 0) {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2024);
        b.setIntero(bu::BU_DIPENDENTE, 12);
        b.setIntero(bu::BU_MESE, mese);
        b.setTesto(bu::BU_GENERE, std::string(1, genere));
        pds::setData(b.dati(), bu::BU_PRIMO_GIORNO_PROSPETTO, dal);
        pds::setData(b.dati(), bu::BU_ULTIMO_GIORNO_PROSPETTO, al);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// The position picks the wording: "1 " speaks of dismissal and "5 " of death. The first two dates
// precede the hiring and also fall in another year, yet only the hiring message is expected, so
// that check comes first. In the last row a February payslip lies between 20 January and March;
// without it the same date is accepted in the next test.
TEST_F(DateCessazione, LeDateRifiutate) {
    struct Caso {
        const char* nome;
        const char* posizione;
        int anno, mese, giorno;
        bool bustaIntermedia;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"prima dell'assunzione", "1 ", 2019, 12, 31, false,
         "La data di licenziamento risulta essere antecedente alla data di assunzione."},
        {"decesso prima dell'assunzione", "5 ", 2019, 12, 31, false,
         "La data di decesso risulta essere antecedente alla data di assunzione."},
        {"mese successivo", "1 ", 2024, 4, 5, false,
         "Il mese di licenziamento risulta essere successivo rispetto al mese di elaborazione "
         "della busta paga.\nCon questa condizione non \xe8 possibile il fine rapporto del "
         "dipendente."},
        {"anno successivo", "5 ", 2025, 1, 5, false,
         "L'anno di decesso risulta essere diverso rispetto all'anno di elaborazione della busta "
         "paga."},
        {"buste tra cessazione e busta", "1 ", 2024, 1, 20, true,
         "Non \xe8 possibile eseguire il conguaglio differito poich\xe8 tra la data di "
         "licenziamento ed il periodo di elaborazione della presente busta, sono presenti delle "
         "buste paga."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_POSIZIONE, c.posizione);
        cessazione(c.anno, c.mese, c.giorno);
        if (c.bustaIntermedia) archivia('A', 2);
        // The length is passed explicitly because the record may hold zero bytes. The comparison
        // after the call covers the whole slot, so these refusals must leave the payslip
        // untouched.
        const std::string prima(ctx_.busta(), host::DIMENSIONE_SLOT);
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Avviso, c.messaggio);
        char uscita = 'C';
        EXPECT_EQ(fnControllaDateCessazione(ctx_.get(), &uscita, 0, ctx_->altriDatiBusta), 1);
        EXPECT_EQ(std::string(ctx_.busta(), host::DIMENSIONE_SLOT), prima);
        // Closes the case opened by the SetUp above. The framework calls TearDown once more at the
        // end, which just clears the folder setting again.
        TearDown();
    }
}

TEST_F(DateCessazione, LeDateAccettateSegnanoIlConguaglio) {
    {
        // December of the year before, on a January payslip: no message.
        pds::setIntero(ctx_.busta(), bu::BU_MESE, 1);
        // Month 12 is greater than month 1 and the year differs, yet the date is the earlier one
        // and must pass. Comparing the bare month numbers or the years alone would refuse it.
        cessazione(2023, 12, 31);
        testing::PromptScriptato prompt;
        EXPECT_EQ(fnControllaDateCessazione(ctx_.get(), nullptr, 0, ctx_->altriDatiBusta), 0);
        EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_CONTRIBUTIVA), 'C');
    }
    // Starts again from a March payslip. Without this the month would still be January, and the
    // 'C' left by the first call could satisfy the last expectation.
    SetUp();
    cessazione(2024, 1, 20);
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Avviso,
                  "Il mese di licenziamento risulta essere antecedente rispetto al mese di "
                  "elaborazione della  busta paga.");
    // A message does not imply a refusal: the earlier month brings a notice, but the result is 0
    // and the mark is set.
    EXPECT_EQ(fnControllaDateCessazione(ctx_.get(), nullptr, 0, ctx_->altriDatiBusta), 0);
    EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_CONTRIBUTIVA), 'C');
}

// The statement runs from 10 to 20 March, with the first day inside and the last outside: the 20th
// is accepted and the 10th refused.
TEST_F(DateCessazione, DentroUnProspettoDiMalattiaLaDataVieneRitirata) {
    archivia('M', 3, core::numeroGiorno(2024, 3, 10), core::numeroGiorno(2024, 3, 20));
    pds::setLettera(ctx_.busta(), bu::BU_MALATTIA, 'S');
    {
        // The statement's last day is outside it: the date is accepted.
        cessazione(2024, 3, 20);
        testing::PromptScriptato prompt;
        EXPECT_EQ(fnControllaDateCessazione(ctx_.get(), nullptr, 0, ctx_->altriDatiBusta), 0);
    }
    cessazione(2024, 3, 10);
    pds::setLettera(ctx_.busta(), bu::BU_TIPO_FINE_RAPPORTO, '1');
    // A tax figure of the termination, which the withdrawn date clears with the others.
    pds::setDec(ctx_.busta(), bu::BU_ECCEDENZA_FASCIA_ANNUA, core::Dec::daIntero(150));
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Avviso,
                  "Per il dipendente \xe8 stato elaborato un prospetto di malattia nel mese.");
    char uscita = 'C';
    EXPECT_EQ(fnControllaDateCessazione(ctx_.get(), &uscita, 0, ctx_->altriDatiBusta), 1);
    // Unlike the other refusals, this one rewrites the payslip: the exit letter, the date, the
    // settlement and the kind of termination are emptied, while the ASpI box goes to 'N' and not
    // to blank.
    EXPECT_EQ(uscita, ' ');
    EXPECT_EQ(pds::data(ctx_.busta(), bu::BU_DATA_CESSAZIONE), 0);
    EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_CONGUAGLIO_CESSAZIONE), ' ');
    EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_TIPO_FINE_RAPPORTO), ' ');
    EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_ASPI_FINE_RAPPORTO), 'N');
    EXPECT_TRUE(pds::dec(ctx_.busta(), bu::BU_ECCEDENZA_FASCIA_ANNUA).zero());
}

}  // namespace
}  // namespace kal::payslip
