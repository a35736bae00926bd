// The carry-over of an earlier month's declaration into the previous-month records of a worker:
// which data are copied, the master-data fields by period and company flag, the section flags,
// and the special records.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/riporto_mese_precedente.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace mt = pds::mtele;
namespace tp = pds::tele_p;
namespace tr = pds::tele_r;
using kal::testing::dec;

const std::string LAVORATORE = "RSSMRA80A01H501U";
const std::string POSIZIONE = "1234567890";
// The earlier declaration is filed under this position while the current records use POSIZIONE, so
// the carry-over has a change of position to note in TR_POSIZIONE_RP.
const std::string ALTRA_POSIZIONE = "5555555555";

// Each test holds the current month's records in memory and puts only the earlier month's into the
// archives. The usual path is SetUp, then denuncia, which writes the earlier records and points
// teleR_ at their period, then riporta, which fills the in-memory buffers for the checks.
class RiportoMesePrecedente : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base"})
            radice.cartellaDati(c);
        // The archives must exist before denuncia runs, because it only adds records to them.
        for (const char* a : {"mtele", "tele_r", "tele_p", "tele_s", "tele_cg"})
            prova::creaDaModello(a);
        // These three records describe March 2023 and are not added to any archive; the tests
        // compare their buffers before and after the call.
        mtele_ = prova::recordTele("mtele", "DC", 2023, 3, POSIZIONE, LAVORATORE, 1);
        teleR_ = prova::recordTele("tele_r", "RP", 2023, 3, POSIZIONE, LAVORATORE, 1, 2, 0);
        teleP_ = prova::recordTele("tele_p", "PP", 2023, 3, POSIZIONE, LAVORATORE, 1, 2);
        // One letter per section flag, 190 in all, indexed from zero. Starting from 'N' makes a
        // flag raised by the carry-over visible as 'S'.
        indicatori_.assign(190, 'N');
    }

    // The earlier declaration of `mese` 2023: its mtele record (another position), pay data,
    // special data and one special record of kind B.
    void denuncia(int mese, int anno = 2023) {
        std::string m =
            prova::recordTele("mtele", "DC", anno, mese, ALTRA_POSIZIONE, LAVORATORE, 1);
        pds::setTesto(m.data(), mt::MT_TIPO_LAVORATORE, "A");
        pds::setTesto(m.data(), mt::MT_PART_TIME, "B");
        pds::setTesto(m.data(), mt::MT_TEMPO_DETERMINATO, "C");
        pds::setTesto(m.data(), mt::MT_TIPO_CONTRIBUZIONE, "L1");
        pds::setDec(m.data(), mt::MT_IMPORTO_CARTA_FEBBRAIO, dec("153.00"));
        pds::setDec(m.data(), mt::MT_ORE_CONTRATTO, dec("267.00"));
        // The amounts 153, 267, 367 and 274 all differ, so a value copied into the wrong target
        // field shows up in the checks.
        pds::setDec(m.data(), mt::MT_367, dec("367.00"));
        pds::setDec(m.data(), mt::MTDPERCPT, dec("274.00"));
        pds::setTesto(m.data(), mt::MT_POSIZIONE_PRECEDENTE, "CODICE-257");
        // A failed ASSERT leaves only this helper, not the calling test. The test would then go on
        // without the reference period, which is set last.
        ASSERT_EQ(prova::aggiungi("/usr/lav/0001/mtele", m), 0);
        std::string r =
            prova::recordTele("tele_r", "RC", anno, mese, ALTRA_POSIZIONE, LAVORATORE, 1, 1, 0);
        pds::setTesto(r.data(), tr::TR_CODICE_RETRIBUZIONE, "DATI");
        pds::setDec(r.data(), tr::TR_RETRIBUZIONE_TEORICA, dec("8.00"));
        // The flags of sections 44 and 52, which the carry-over gives positions 23 and 24.
        pds::setTesto(r.data(), tr::TR_INDICATORI_SEZIONE, "S", 4);
        // The index is the section number less 40: section 44 is at 4 and section 52 at 12. After
        // the carry-over they are read at indicatori_[23] as 'S' and indicatori_[24] as 'N'.
        pds::setTesto(r.data(), tr::TR_INDICATORI_SEZIONE, "N", 12);
        pds::setIntero(r.data(), tr::TR_SETTIMANA_NUMERO, 14);
        ASSERT_EQ(prova::aggiungi("/usr/lav/0001/tele_r", r), 0);
        std::string p =
            prova::recordTele("tele_p", "PC", anno, mese, ALTRA_POSIZIONE, LAVORATORE, 1, 1);
        pds::setTesto(p.data(), tp::TP_TESTO_BONUS, "SPECIA");
        ASSERT_EQ(prova::aggiungi("/usr/lav/0001/tele_p", p), 0);
        // Unlike the three records above, the special record is filed under the worker's current
        // position.
        std::string s = prova::recordTele("tele_s", "BC", anno, mese, POSIZIONE, LAVORATORE, 1, 1);
        ASSERT_EQ(prova::aggiungi("/usr/lav/0001/tele_s", s), 0);
        // The carry-over finds the earlier month through these two fields of the current tele_r
        // record, so denuncia must run before riporta. With no period, or with one that has no
        // declaration, riporta gives 0.
        pds::setIntero(teleR_.data(), tr::TR_ANNO_RIFERIMENTO, anno);
        pds::setIntero(teleR_.data(), tr::TR_MESE_RIFERIMENTO, mese);
    }
    // The buffers are changed in place. The result is 1 when the earlier month was carried over
    // and 0 when there was nothing to carry or the special archive could not be opened.
    int riporta() {
        return fnRiportoDatiMesePrecedente(prova::AZIENDA, mtele_.data(), teleR_.data(),
                                           teleP_.data(), indicatori_.data());
    }
    std::string importo(const pds::Campo& campo) const {
        return kal::testing::importo(teleR_.data(), campo);
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string mtele_, teleR_, teleP_, indicatori_;
};

TEST_F(RiportoMesePrecedente, SenzaDenunciaDelPeriodoNienteCambia) {
    const std::string prima = teleR_;
    EXPECT_EQ(riporta(), 0);  // no period
    pds::setIntero(teleR_.data(), tr::TR_ANNO_RIFERIMENTO, 2023);
    pds::setIntero(teleR_.data(), tr::TR_MESE_RIFERIMENTO, 2);
    // The copy is taken after the period is set, because the comparison below covers the whole
    // record, period included.
    const std::string conPeriodo = teleR_;
    EXPECT_EQ(riporta(), 0);  // no declaration of February
    EXPECT_EQ(teleR_, conPeriodo);
    EXPECT_EQ(indicatori_, std::string(190, 'N'));
}

TEST_F(RiportoMesePrecedente, CopiaDatiRetributiviAnagraficiEIndicatori) {
    denuncia(2);
    ASSERT_EQ(riporta(), 1);
    // The worker key stays; the data part is the earlier month's.
    EXPECT_EQ(pds::testo(teleR_.data(), tr::TR_TIPO), "RP");
    // The key keeps March (3) while the reference month below stays February (2): the two months
    // live in separate fields and neither replaces the other.
    EXPECT_EQ(pds::intero(teleR_.data(), tr::TR_MESE), 3);
    EXPECT_EQ(pds::testo(teleR_.data(), tr::TR_CODICE_RETRIBUZIONE), "DATI");
    EXPECT_EQ(pds::intero(teleR_.data(), tr::TR_SETTIMANA_NUMERO), 14);
    EXPECT_EQ(pds::intero(teleR_.data(), tr::TR_ANNO_RIFERIMENTO), 2023);
    EXPECT_EQ(pds::intero(teleR_.data(), tr::TR_MESE_RIFERIMENTO), 2);
    EXPECT_EQ(importo(tr::TR_RETRIBUZIONE_TEORICA), "8.00");
    // Master data: another position is noted; "L1" from 2015 on is not carried.
    EXPECT_EQ(pds::testo(teleR_.data(), tr::TR_POSIZIONE_RP), ALTRA_POSIZIONE);
    EXPECT_EQ(pds::testo(teleR_.data(), tr::TR_TIPO_LAVORATORE_RP), "A");
    EXPECT_EQ(pds::testo(teleR_.data(), tr::TR_PART_TIME_RP), "B");
    EXPECT_EQ(pds::testo(teleR_.data(), tr::TR_TEMPO_DETERMINATO_RP), "C");
    // A contribution type that is not carried leaves two blanks, the width of the field.
    EXPECT_EQ(pds::testo(teleR_.data(), tr::TR_TIPO_CONTRIBUZIONE_RP), "  ");
    EXPECT_EQ(importo(tr::TR_IMPORTO_FEBBRAIO), "153.00");
    EXPECT_EQ(importo(tr::TRMP_ORACON), "267.00");
    EXPECT_EQ(importo(tr::TR_1315), "367.00");
    EXPECT_EQ(importo(tr::TRMP_PERCPT), "274.00");
    EXPECT_EQ(pds::testo(teleR_.data(), tr::TR_POSIZIONE_DATORE_PRECEDENTE), "CODICE-257");
    EXPECT_EQ(indicatori_[22], 'S');
    EXPECT_EQ(indicatori_[23], 'S');
    EXPECT_EQ(indicatori_[24], 'N');
    EXPECT_EQ(indicatori_[40], 'S');
    // Special data and records.
    EXPECT_EQ(pds::testo(teleP_.data(), tp::TP_TIPO), "PP");
    EXPECT_TRUE(pds::inizia(teleP_.data(), tp::TP_TESTO_BONUS, "SPECIA"));
    // The source record is of type "BC" and month 2, so it fails this filter. Its copy takes type
    // "BP", month 3 and second progressive 2, and exactly one must exist.
    int copie = 0;
    for (const std::string& s : prova::tutti("/usr/lav/0001/tele_s"))
        if (pds::testo(s.data(), pds::tele_s::TS_TIPO) == "BP" &&
            pds::intero(s.data(), pds::tele_s::TS_MESE) == 3 &&
            pds::intero(s.data(), pds::tele_s::TS_PROGRESSIVO_2) == 2)
            ++copie;
    EXPECT_EQ(copie, 1);
}

// The earlier mtele record holds the same 153.00 as in the February test, but with January as
// reference month the amount stays at zero while the contract hours are still carried.
TEST_F(RiportoMesePrecedente, ImportoDiFebbraioSoloPerFebbraio) {
    denuncia(1);
    ASSERT_EQ(riporta(), 1);
    EXPECT_EQ(importo(tr::TR_IMPORTO_FEBBRAIO), "0.00");
    EXPECT_EQ(importo(tr::TRMP_ORACON), "267.00");
}

TEST_F(RiportoMesePrecedente, PrimaDiOttobre2011SiAzzeraLImporto800) {
    // The current declaration moves to October 2011 so that the reference month, September 2011,
    // is the one just before it.
    mtele_ = prova::recordTele("mtele", "DC", 2011, 10, POSIZIONE, LAVORATORE, 1);
    denuncia(9, 2011);
    ASSERT_EQ(riporta(), 1);
    // The earlier record holds 8.00, as in the February 2023 test where it is kept; for September
    // 2011 it is zeroed after the copy.
    EXPECT_EQ(importo(tr::TR_RETRIBUZIONE_TEORICA), "0.00");
    // Before 2015 "L1" is carried.
    EXPECT_EQ(pds::testo(teleR_.data(), tr::TR_TIPO_CONTRIBUZIONE_RP), "L1");
}

TEST_F(RiportoMesePrecedente, FlagAziendaTieneLaPosizioneEIlValore367) {
    // Only this test creates the company archive; the others run without it and so without the
    // flag.
    kal::testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    std::string ditta(2048, ' ');
    pds::setTesto(ditta.data(), pds::ditte::DT_TIPO, "A");
    pds::setIntero(ditta.data(), pds::ditte::DT_DITTA, prova::AZIENDA);
    pds::setTesto(ditta.data(), pds::ditte::DT_ORARIO_CALCOLATO, "S");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/ditte", ditta), 0);
    pds::setTesto(mtele_.data(), mt::MT_PART_TIME, "F");
    denuncia(2);
    // Three values tell the outcomes apart: 1.00 would mean the field was left alone, 367.00 that
    // it came from the earlier mtele record, and 0.00 that it came from the earlier pay data,
    // where denuncia leaves it unset.
    pds::setDec(teleR_.data(), tr::TR_1315, dec("1.00"));
    ASSERT_EQ(riporta(), 1);
    // The data part came over whole; the fields kept by the flag are those of the earlier
    // pay data, not of its mtele record.
    EXPECT_NE(pds::testo(teleR_.data(), tr::TR_POSIZIONE_RP), ALTRA_POSIZIONE);
    EXPECT_EQ(importo(tr::TR_1315), "0.00");
    EXPECT_EQ(importo(tr::TRMP_PERCPT), "0.00");
    // The contract hours still come from the earlier mtele record, so the flag holds back some
    // master-data fields and not the whole group.
    EXPECT_EQ(importo(tr::TRMP_ORACON), "267.00");
}

TEST_F(RiportoMesePrecedente, ArchivioSpecialeMancanteDaZero) {
    denuncia(2);
    // An archive is a pair of files, data and index. They are removed after denuncia, which needs
    // tele_s in place to write the special record.
    for (const char* estensione : {".dat", ".idx"})
        std::remove((env::percorsoReale("/usr/lav/0001/tele_s") + estensione).c_str());
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: tele_s");
    EXPECT_EQ(riporta(), 0);
    // A result of 0 does not mean the buffers are untouched: the special data were already copied
    // when the opening of tele_s failed.
    EXPECT_TRUE(pds::inizia(teleP_.data(), tp::TP_TESTO_BONUS, "SPECIA"));
}

}  // namespace
}  // namespace kal::filing
