#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "platform/base/file.hpp"
#include "filing_engine/posting/copia_buste.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/ambito_calcolo.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/blocco_azienda.hpp"
#include "platform/isam/isam.hpp"
#include "platform/isam/tests/figlio_prova.hpp"
#include "platform/labor/ambito_letture.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/busta_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
namespace lf = labor::files;
namespace da = pds::dipa;
namespace tc = pds::tabco;
using isam::prova::Figlio;
using kal::testing::dec;

constexpr int AZIENDA = 1;
// The payroll year of the records the tests write and read (a value, not a place in a record).
constexpr int ANNO = 2024;
constexpr const char* DIPA = "/usr/pag/0001/dipa";
constexpr const char* TABCO = "/usr/pag/base/tabco";

// A person's step of the month within the company's run scope: the supplementary data the person
// loop reads by the company's full name and the fund's share rewrites by the bare name, and a
// shared contract table.
class LetturePersona : public ::testing::Test {
  protected:
    void SetUp() override {
        radice_.cartellaDati("/usr/lav/0001");
        radice_.cartellaDati("/usr/pag/0001");
        for (const char* nome : {"/usr/pag/idx/dipa.*", "/usr/pag/idx/abuste.*"})
            ASSERT_GT(base::MCopy(nome, "/usr/pag/0001"), 0) << nome;
        ASSERT_GT(base::MCopy("/usr/pag/base/idx/tabco.*", "/usr/pag/base"), 0);
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (int numero : {7, 8}) ASSERT_EQ(scriviMese(numero, 2), 0);
        ASSERT_EQ(scriviQuotaAspi("0.00"), 0);
        ASSERT_EQ(kal::testing::aggiungiRecord(TABCO, kal::testing::CostruttoreRecord("tabco")
                                                          .testo("TC_TIPO", "4")
                                                          .testo("TC_CONTRATTO", "AB")
                                                          .testo("TC_LIVELLO", "M")
                                                          .decimale("TC_IMPORTO", "1650.25")
                                                          .dati()),
                  0);
    }

    // The alignment month of the person's supplementary data: written through the labour layer
    // by the bare name, read as the person loop reads it, and read straight in the record manager.
    static int scriviMese(int numero, int mese) {
        std::vector<char> dati(lf::LUNGHEZZA_RECORD_DIPENDENTE, ' ');
        pds::setIntero(dati.data(), da::DA_MESE_ALLINEAMENTO, mese);
        return lf::fnLAVAccessoDatiSupplementariDipendentiW32(dati.data(), ANNO, numero,
                                                              lf::MODO_SCRIVI, 0);
    }
    static int meseLetto(int numero) {
        std::vector<char> letto(lf::LUNGHEZZA_RECORD_DIPENDENTE, 'x');
        if (lf::fnLAVAccessoAnagraficaSupplementareDipendentiExW32(DIPA, letto.data(), ANNO, numero,
                                                                   lf::MODO_LEGGI, 1) != 0)
            return -1;
        return pds::intero(letto.data(), da::DA_MESE_ALLINEAMENTO);
    }
    // The person's supplementary record read straight in the record manager: 0, -1 not there,
    // -2 the archive not opened.
    static int leggiNellArchivio(isam::ArchivioAperto& dipa, int numero, std::vector<char>& r) {
        if (!dipa) return -2;
        r.assign(static_cast<std::size_t>(dipa.lunghezzaRecord()), 0);
        pds::setTesto(r.data(), da::DA_TIPO, "A");
        pds::setIntero(r.data(), da::DA_NUMERO, numero);
        pds::setIntero(r.data(), da::DA_ANNO, ANNO);
        return dipa.leggiEsatto(r) == 0 ? 0 : -1;
    }
    static int meseNellArchivio(int numero) {
        isam::ArchivioAperto dipa(DIPA, 'r', 'm');
        std::vector<char> r;
        if (const int e = leggiNellArchivio(dipa, numero, r)) return e;
        return pds::intero(r.data(), da::DA_MESE_ALLINEAMENTO);
    }
    // Rewrites the month straight in the record manager, as the month's own direct writes do.
    static int riscriviNellArchivio(int numero, int mese) {
        isam::ArchivioAperto dipa(DIPA, 'u', 'm');
        std::vector<char> r;
        if (const int e = leggiNellArchivio(dipa, numero, r)) return e;
        pds::setIntero(r.data(), da::DA_MESE_ALLINEAMENTO, mese);
        return dipa.riscrivi(r);
    }
    // The contract amount of AB level M as the month's steps read a shared table.
    static core::Dec importoContratto() {
        std::vector<char> r(2048, 0);
        pds::setTesto(r.data(), tc::TC_CONTRATTO, "AB");
        pds::setTesto(r.data(), tc::TC_LIVELLO, "M");
        if (labor::svc4::LeggiArchivioLire_Euro(0, 0, '4', TABCO, r.data(), 1) != 1)
            return dec("-1");
        return pds::dec(r.data(), tc::TC_IMPORTO);
    }

    // The additional ASpI share of worker 7's base payslip of July, in the payslip's 'E'
    // companion: written and read through the labour layer.
    static std::string bustaLuglio() { return kal::testing::busta(ANNO, 7, 7, 'B', 0); }
    static int scriviQuotaAspi(const char* quota) {
        const std::string b = bustaLuglio();
        std::vector<char> dati(lf::LUNGHEZZA_RECORD_BUSTA, ' ');
        if (lf::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), dati.data(), lf::MODO_LEGGI, 0) != 0)
            std::fill(dati.begin(), dati.end(), ' ');
        dec(quota).salva(pds::posto(dati.data(), pds::abuste::AB_QUOTA_ASPI), 7);
        return lf::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), dati.data(), lf::MODO_SCRIVI, 0);
    }
    static core::Dec quotaAspi() {
        const std::string b = bustaLuglio();
        std::vector<char> dati(lf::LUNGHEZZA_RECORD_BUSTA, 'x');
        if (lf::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), dati.data(), lf::MODO_LEGGI, 0) != 0)
            return dec("-1");
        return pds::dec(dati.data(), pds::abuste::AB_QUOTA_ASPI);
    }
    // The share as the month's ASpI split stores it: straight in the record manager.
    static int quotaDalRiparto(const char* quota) {
        char importo[7];
        dec(quota).salva(importo, 7);
        return filing::fnScriviImportoAspiBusta(AZIENDA, bustaLuglio().data(), importo);
    }

    kal::testing::RadiceTemporanea radice_{true};
};

// Within a person's step every change of the records the step reads again is read back as
// written, whichever route wrote it: the labour layer under another name of the archive, the
// record manager straight, a write dropped with the run's changes; the second read of a record
// nothing changed does not reach the record manager.
TEST_F(LetturePersona, OgniScritturaDelPassoRilettaComeScritta) {
    isam::AmbitoCalcoloAzienda run(AZIENDA);
    const labor::AmbitoLettureBusta persona;
    EXPECT_EQ(meseLetto(7), 2);
    const long letture = isam::lettureArchivi();
    EXPECT_EQ(meseLetto(7), 2);
    EXPECT_EQ(isam::lettureArchivi(), letture) << "read again within the person's step";
    ASSERT_EQ(scriviMese(7, 3), 0);
    EXPECT_EQ(meseLetto(7), 3);
    ASSERT_EQ(riscriviNellArchivio(7, 4), 0);
    EXPECT_EQ(meseLetto(7), 4);
    EXPECT_EQ(meseLetto(8), 2);
    // The run's writes since its last commit dropped: the record is back as it was.
    ASSERT_EQ(isam::annullaAmbitoCalcolo(), 0);
    EXPECT_EQ(meseNellArchivio(7), 2);
    EXPECT_EQ(meseLetto(7), 2);
    EXPECT_EQ(run.chiudi(), 0);
}

// What one person's step read is not handed to the next person: a shared table and a person's
// record another process rewrote between two steps are read as the record manager itself reads
// them at that moment, and as rewritten once the run has ended.
TEST_F(LetturePersona, LaPersonaSeguenteLeggeLeScrittureDiUnAltroProcesso) {
    isam::AmbitoCalcoloAzienda run(AZIENDA);
    {
        const labor::AmbitoLettureBusta persona;
        EXPECT_EQ(importoContratto(), dec("1650.25"));
        EXPECT_EQ(meseLetto(8), 2);
    }
    Figlio figlio([](Figlio&) {
        isam::ArchivioAperto tabco(TABCO, 'u', 'm');
        if (!tabco) return 1;
        std::vector<char> r(static_cast<std::size_t>(tabco.lunghezzaRecord()), 0);
        pds::setTesto(r.data(), tc::TC_TIPO, "4");
        pds::setTesto(r.data(), tc::TC_CONTRATTO, "AB");
        pds::setTesto(r.data(), tc::TC_LIVELLO, "M");
        if (tabco.leggiEsatto(r) != 0) return 2;
        pds::setDec(r.data(), tc::TC_IMPORTO, dec("1712.40"));
        if (tabco.riscrivi(r) != 0) return 3;
        return riscriviNellArchivio(8, 5) == 0 ? 0 : 4;
    });
    ASSERT_EQ(figlio.attendi(), 0);
    // Within the run the record manager answers from the run's snapshots: the next person's
    // reads are its answers.
    const core::Dec tabella = importoContratto();
    {
        const labor::AmbitoLettureBusta persona;
        EXPECT_EQ(importoContratto(), tabella);
        EXPECT_EQ(meseLetto(8), meseNellArchivio(8));
    }
    EXPECT_EQ(run.chiudi(), 0);
    // After the run, the first person of the next run reads both as the other process wrote them.
    const labor::AmbitoLettureBusta persona;
    EXPECT_EQ(importoContratto(), dec("1712.40"));
    EXPECT_EQ(meseLetto(8), 5);
}

// The payslip's companion the month's ASpI split rewrites straight in the record manager, then
// the labour layer, is read back as written within the person's step; one another process
// rewrote before the step is read as the record manager reads it.
TEST_F(LetturePersona, IlCompagnoDellaBustaRiscrittoNelPassoRilettoComeScritto) {
    isam::AmbitoCalcoloAzienda run(AZIENDA);
    {
        const labor::AmbitoLettureBusta persona;
        EXPECT_EQ(quotaAspi(), dec("0.00"));
    }
    Figlio figlio([](Figlio&) { return quotaDalRiparto("18.75") == 0 ? 0 : 1; });
    ASSERT_EQ(figlio.attendi(), 0);
    const std::string b = bustaLuglio();
    std::vector<char> diretto(lf::LUNGHEZZA_RECORD_BUSTA, 0);
    const labor::AmbitoLettureBusta persona;
    const core::Dec primo = quotaAspi();
    {
        isam::ArchivioAperto abuste("/usr/pag/0001/abuste", 'r', 'm');
        ASSERT_TRUE(abuste);
        std::memcpy(diretto.data(), b.data(), pds::buste::BU_NUMERO.fine());
        pds::setTesto(diretto.data(), pds::abuste::AB_TIPO, "E");
        ASSERT_EQ(abuste.leggiEsatto(std::span<char>(diretto.data(), diretto.size())), 0);
    }
    EXPECT_EQ(primo, pds::dec(diretto.data(), pds::abuste::AB_QUOTA_ASPI));
    EXPECT_EQ(quotaAspi(), primo);
    ASSERT_EQ(quotaDalRiparto("21.40"), 0);
    EXPECT_EQ(quotaAspi(), dec("21.40"));
    ASSERT_EQ(scriviQuotaAspi("22.10"), 0);
    EXPECT_EQ(quotaAspi(), dec("22.10"));
    EXPECT_EQ(run.chiudi(), 0);
}

}  // namespace
