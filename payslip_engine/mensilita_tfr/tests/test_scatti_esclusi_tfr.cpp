// The seniority increments an employee excludes from the TFR base, reversed from the earlier
// payslips of 2018 in proportion to the time each paid.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/scatti_esclusi_tfr.hpp"
#include "payslip_engine/mensilita_tfr/scatti_esclusi_tfr.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
using testing::dec;

// Used both for the qualification record and for the payslip, so that the payslip refers to a
// record that exists.
constexpr int QUALIFICA = 5;

// Prepares one payslip, one record of its items and one employee, whose figures make the hourly
// and the daily proportion both come to one half. The items are kept in a zeroed buffer of the
// full record length, because the context does not supply it here.
class ScattiEsclusiTFR : public ::testing::Test {
  public:
    ScattiEsclusiTFR() : causali_(static_cast<std::size_t>(cb::tracciato.lunghezza), '\0') {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        for (const char* a : {"buste", "cbuste"})
            ::kal::testing::creaArchivio(a, "/usr/pag/0001/" + std::string(a));
        ::kal::testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        pds::Record q(pds::tabqu::tracciato);
        q.setTesto(pds::tabqu::TQ_TIPO, "2");
        q.setIntero(pds::tabqu::TQ_CODICE, QUALIFICA);
        EXPECT_EQ(::kal::testing::aggiungiRecord("/usr/pag/base/tabqu", q.immagine()), 0);
        // Code 100 stands for an ordinary item and 200 for the sickness statement item; the table
        // test switches between them.
        prova::scriviDefinizioni(
            {prova::definizione(100, "ORDINA"), prova::definizione(200, "MCAREN")});
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_ANNO, 2018);
        pds::setIntero(a, dip::DIP_NUMERO, 12);
        // 173 hours and 26 days are the divisors. The payslip below has half of each, 86.5 hours
        // and 13 days, so 86.50 of increments gives 43.25 by either road.
        pds::setDec(a, dip::DIP_ORE_TEMPO_PIENO, dec("173"));
        pds::setDec(a, dip::DIP_ORE_MENSILI, dec("26"));
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_ANNO, 2018);
        pds::setIntero(b, bu::BU_QUALIFICA, QUALIFICA);
        pds::setDec(b, bu::BU_SCATTI, dec("86.50"));
        pds::setDec(b, bu::BU_ORE_LAVORATE, dec("86.5"));
        pds::setIntero(b, bu::BU_GIORNI, 13);
        pds::setIntero(causali_.data(), cb::CB_CODICE, 100, 0);
        pds::setLettera(causali_.data(), cb::CB_SEGNO, 'C', 0);
    }
    // The currency flag belongs to the module's shared values, not to the fixture, so it is put
    // back for whatever runs next.
    ~ScattiEsclusiTFR() override { valoriModulo().flagValuta = 0; }

    // Reverses the payslip once and returns the amount as text. The buffer is not initialised, so
    // the called function must fill it even when nothing is reversed, as for class 4. The two
    // flags are passed by reference because they have to last from one payslip to the next.
    std::string storno(int& intero, int& partTime) {
        char r[7];
        sbStornoScattiBusta(ctx_.busta(), causali_.data(), ctx_->anagraficaDipendente,
                            ctx_->recordDitta, 0, 2018, 3, r, ctx_.get(), &intero, &partTime);
        return core::Dec::carica(r, 7).testo(2);
    }

    ::kal::testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> causali_;
};

TEST_F(ScattiEsclusiTFR, StornoDellaBustaSecondoIlTempoRetribuito) {
    // Each case reverses the same payslip twice. A share that depends on the time paid comes out
    // both times, 43.25 and 43.25; an amount due once a month comes out first and then gives 0.00.
    struct Caso {
        const char* nome;
        char tipoPaga, partTime, c664, classe;
        const char* oreContrattuali;
        bool malattia;
        const char* primo;
        const char* secondo;  // a second payslip of the same month
    } casi[] = {
        // 86.50 / 173 x 86.5 hours.
        {"paga oraria", '1', ' ', ' ', ' ', "0", false, "43.25", "43.25"},
        // 86.50 / 26 x 13 days.
        {"paga giornaliera", '2', ' ', ' ', ' ', "0", false, "43.25", "43.25"},
        // 86.50 / 173 x 86.5 contractual hours, once in the month.
        {"part-time orizzontale", '3', 'I', ' ', ' ', "86.5", false, "43.25", "0.00"},
        {"mensile con scatti interi", '3', ' ', 'S', ' ', "0", false, "86.50", "0.00"},
        {"mensile a giorni lavorati", '3', ' ', 'N', ' ', "0", false, "43.25", "43.25"},
        {"classe 4", '1', ' ', ' ', '4', "0", false, "0.00", "0.00"},
        // A sickness statement item: the special road takes the whole increment once.
        {"prospetto di malattia", '1', ' ', ' ', ' ', "0", true, "86.50", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The records live on through the loop, so each field that varies is written in every
        // case, blanks included.
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_CLASSE_ORARIO, c.tipoPaga);
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_TIPO_PART_TIME, c.partTime);
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_MODO_RIPROPORZIONE, c.c664);
        pds::setLettera(ctx_.busta(), bu::BU_STATO_RAPPORTO, c.classe);
        pds::setDec(ctx_.busta(), bu::BU_ORE, dec(c.oreContrattuali));
        pds::setIntero(causali_.data(), cb::CB_CODICE, c.malattia ? 200 : 100, 0);
        // Zeroed for each case but kept between the two calls: this is how the second payslip can
        // know that the month's amount has already been taken.
        int intero = 0, partTime = 0;
        EXPECT_EQ(storno(intero, partTime), c.primo);
        EXPECT_EQ(storno(intero, partTime), c.secondo);
    }
}

// The December 2018 payslip: January's and February's base payslips took 86.50 of increments
// each into the TFR base, 43.25 by their hours; without the exclusion nothing is reversed.
TEST_F(ScattiEsclusiTFR, TotaleDelleBustePrecedentiDel2018) {
    // Hourly pay, so each archived payslip is reversed by its hours: 86.50 / 173 x 86.5 = 43.25.
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_CLASSE_ORARIO, '1');
    pds::setDec(ctx_->anagraficaDipendente, dip::DIP_IMPORTO_SCATTI, dec("86.50"));
    // Set before the loop because the archived payslips are copied from this one and must carry
    // the same employee.
    pds::setIntero(ctx_.busta(), bu::BU_DIPENDENTE, 12);
    for (int mese : {1, 2}) {
        pds::Record b(bu::tracciato);
        std::memcpy(b.dati(), ctx_.busta(), static_cast<std::size_t>(b.lunghezza()));
        pds::setLettera(b.dati(), bu::BU_TIPO, 'B');
        pds::setIntero(b.dati(), bu::BU_MESE, mese);
        pds::setDec(b.dati(), bu::BU_IMPONIBILE_TFR_MESE, dec("2150"));
        ASSERT_EQ(::kal::testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
        pds::Record c(cb::tracciato);
        std::memcpy(c.dati(), causali_.data(), static_cast<std::size_t>(c.lunghezza()));
        // The items take their key from the payslip they belong to, with their own type 'C'. This
        // must follow both the copy of the buffer, which would overwrite the key, and the setting
        // of the month, which tells January from February.
        prova::copiaChiave(c.dati(), b.dati(), 'C');
        ASSERT_EQ(::kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    }
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 12);
    char importo[7];
    // Starting from a valid zero lets the next check show that the amount is left at nothing
    // without the exclusion.
    core::Dec::daIntero(0).salva(importo, 7);
    EXPECT_EQ(fnStornoTFRScattiAnzianita(ctx_.get(), importo), 0);
    EXPECT_EQ(core::Dec::carica(importo, 7).testo(2), "0.00") << "without the exclusion";
    // The letter on the supplementary data is the single change between the two calls, so the
    // difference in the result comes from it.
    pds::setLettera(ctx_->datiSupplementariDipendente, pds::dipa::DA_AGEVOLAZIONE_2018_2021, 'S');
    fnStornoTFRScattiAnzianita(ctx_.get(), importo);
    // Two payslips at 43.25 each. The sum happens to equal one whole increment; reversing both in
    // full would give 173.00.
    EXPECT_EQ(core::Dec::carica(importo, 7).testo(2), "86.50");
    EXPECT_EQ(ctx_->scattiEsclusiTFR.avvisoMostrato, 1);
    // The notice flag lives in the context, so a repeated call on the same payslip finds it
    // already set and returns 1.
    EXPECT_EQ(fnStornoTFRScattiAnzianita(ctx_.get(), importo), 1) << "told once";
}

}  // namespace
}  // namespace kal::payslip
