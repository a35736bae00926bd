// The payslip's day and hour counters from the work calendar: a full month, hiring and
// termination inside it, the 15-day accrual rule, the working days the month's sickness and
// injury statements cover, the other payslips of the month, the context's counts computed without
// writing the payslip, and what the routine refuses.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>

#include "payslip_engine/assegni/giorni_ore_busta.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/giorni_ore_busta.hpp"
#include "payslip_engine/calendario/orario_calendario_periodo.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace inf = pds::infor;
using testing::dec;

int32_t aprile(int giorno) {
    return core::numeroGiorno(2024, 4, giorno);
}

std::string decimale(const char* record, const pds::Campo& campo) {
    return pds::dec(record, campo).testo(2);
}

// April 2024 on a five-day calendar: Monday the 1st (Easter Monday) and Thursday the 25th are
// holidays; 20 working days, four Saturdays off, four Sundays.
class GiorniOreBusta : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        testing::creaArchivio("orari", "/usr/pag/base/orari");
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("infor", "/usr/pag/0001/infor");
        char r[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, r), 0);
        pds::setIntero(r, pds::calenda::CA_CODICE, 5);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(r, 768)), 0);
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_CODICE_ORARIO, 5);
        pds::setDec(a, dip::DIP_ORE_GIORNALIERE, dec("8"));
        pds::setLettera(a, dip::DIP_TIPO_PAGA, '1');
        pds::setIntero(a, dip::DIP_NUMERO_FAMILIARI, 2);
        pds::setIntero(a, dip::DIP_TABELLA_MINIMI, 0);
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
        pds::setLettera(ctx_.busta(), bu::BU_TIPO, 'B');
        pds::setIntero(ctx_.busta(), bu::BU_MESE, 4);
        ctx_->meseRiferimento = 4;
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    void assunzione(int giorno) {
        pds::setData(ctx_->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE,
                     giorno != 0 ? aprile(giorno) : core::numeroGiorno(2019, 9, 2));
    }
    void cessazione(int giorno) {
        pds::setData(ctx_.busta(), bu::BU_DATA_CESSAZIONE, giorno != 0 ? aprile(giorno) : 0);
    }
    // A confirmed (or not) statement of the payslip from day `dal` to day `al` of April.
    void prospetto(char genere, int numero, int32_t dal, int32_t al, char confermato = 'S') {
        const bool infortunio = genere == 'I';
        const pds::Tracciato& t = infortunio ? inf::tracciato : bu::tracciato;
        std::string r(static_cast<std::size_t>(t.lunghezza), '\0');
        pds::setLettera(r.data(), bu::BU_TIPO, 'B');
        pds::setIntero(r.data(), bu::BU_ANNO, 2024);
        pds::setIntero(r.data(), bu::BU_DIPENDENTE, 12);
        pds::setIntero(r.data(), bu::BU_MESE, 4);
        pds::setLettera(r.data(), bu::BU_GENERE, genere);
        pds::setIntero(r.data(), bu::BU_NUMERO, numero);
        std::memcpy(
            pds::posto(r.data(), infortunio ? inf::IF_BUSTA_COLLEGATA : bu::BU_CHIAVE_COLLEGATA),
            ctx_.busta(), 10);
        pds::setData(r.data(), infortunio ? inf::IF_INIZIO : bu::BU_PRIMO_GIORNO_PROSPETTO, dal);
        pds::setData(r.data(), infortunio ? inf::IF_FINE : bu::BU_ULTIMO_GIORNO_PROSPETTO, al);
        pds::setLettera(r.data(),
                        infortunio ? inf::IF_PROSPETTO_CONFERMATO : bu::BU_PROSPETTO_CONFERMATO,
                        confermato);
        ASSERT_EQ(
            testing::aggiungiRecord(infortunio ? "/usr/pag/0001/infor" : "/usr/pag/0001/buste", r),
            0);
    }
    int calcola(int soloCalcolo = 0) {
        return sbCalcolaGiorniOreBusta(ctx_.get(), ctx_.busta(), ctx_->recordLavoro, soloCalcolo);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(GiorniOreBusta, MeseInteroAssunzioneECessazioneNelMese) {
    struct Caso {
        int assunzione, cessazione;
        int lavorati, sabati;
        const char* retribuiti;
        const char* rateo;
        int primaAssunzione, dopoCessazione, festivi;
    };
    const Caso casi[] = {
        // The calendar's counts unchanged; the conventional 26 paid days.
        {0, 0, 20, 4, "26.00", "26.00", 0, 0, 2},
        // Hired on the 1st counts as no hiring inside the month.
        {1, 0, 20, 4, "26.00", "26.00", 0, 0, 2},
        // Hired Wednesday 10th: 14 working days, the 25th and three Saturdays from it; 20 days of
        // service give the conventional accrual.
        {10, 0, 14, 3, "18.00", "26.00", 7, 0, 1},
        // 15 days of service (hired on the 15th) accrue, 14 (the 16th) do not.
        {15, 0, 11, 2, "14.00", "26.00", 10, 0, 1},
        {16, 0, 10, 2, "13.00", "0.00", 11, 0, 1},
        // Leaves Friday 12th: 9 working days and Easter Monday, one Saturday; 12 days: no accrual.
        {0, 12, 9, 1, "11.00", "0.00", 0, 12, 1},
        // Hired on the 10th and leaves on the 26th: the 25th in between.
        {10, 26, 12, 2, "15.00", "26.00", 7, 2, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.assunzione) + "-" + std::to_string(c.cessazione));
        assunzione(c.assunzione);
        cessazione(c.cessazione);
        ASSERT_EQ(calcola(), 0);
        const char* b = ctx_.busta();
        EXPECT_EQ(pds::intero(b, bu::BU_GIORNI), c.lavorati);
        EXPECT_EQ(pds::intero(b, bu::BU_SETTIMANE), c.sabati);
        EXPECT_EQ(decimale(b, bu::BU_GG_ORE_RETRIBUITE), c.retribuiti);
        EXPECT_EQ(decimale(b, bu::BU_GG_ORE_TFR), c.rateo);
        // The family allowance takes the paid days.
        EXPECT_EQ(std::to_string(pds::intero(b, bu::BU_GIORNI_ASSEGNI_FAMILIARI)) + ".00",
                  c.retribuiti);
        EXPECT_EQ(ctx_->assuntoNelPeriodo, c.assunzione > 1 ? 1 : 0);
        EXPECT_EQ(ctx_->giorniCalendario.primaAssunzione, c.primaAssunzione);
        EXPECT_EQ(ctx_->giorniCalendario.dopoCessazione, c.dopoCessazione);
        EXPECT_EQ(ctx_->giorniCalendario.festivi, c.festivi);
    }
}

TEST_F(GiorniOreBusta, SoloCalcoloNonScriveLaBusta) {
    assunzione(10);
    const std::string prima(ctx_.busta(), 3000);
    ASSERT_EQ(calcola(1), 0);
    EXPECT_EQ(std::string(ctx_.busta(), 3000), prima);
    EXPECT_EQ(ctx_->assuntoNelPeriodo, 1);
    EXPECT_EQ(ctx_->giornoAssunzione, 10);
    EXPECT_EQ(ctx_->giorniCalendario.primaAssunzione, 7);
    EXPECT_EQ(ctx_->giorniCalendario.festivi, 1);
}

TEST_F(GiorniOreBusta, ProspettiDiMalattiaEInfortunioDelMese) {
    struct Caso {
        char genere;
        int32_t dal, al;
        char confermato;
        int lavorati;
    };
    const Caso casi[] = {
        {'M', aprile(15), aprile(19), 'S', 15},  // Monday to Friday: five working days
        {'I', aprile(15), aprile(19), 'S', 15},
        {'M', aprile(15), aprile(19), 'N', 20},  // not confirmed: nothing
        // Begun in March: from the 1st (Easter Monday is no working day).
        {'M', core::numeroGiorno(2024, 3, 20), aprile(5), 'S', 16},
        {'M', core::numeroGiorno(2024, 3, 1), core::numeroGiorno(2024, 3, 29), 'S', 20},
        // Ending in May: to the month's last day.
        {'I', aprile(29), core::numeroGiorno(2024, 5, 10), 'S', 18},
    };
    int numero = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(1, c.genere) + std::to_string(numero));
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("infor", "/usr/pag/0001/infor");
        prospetto(c.genere, ++numero, c.dal, c.al, c.confermato);
        pds::setLettera(ctx_.busta(), bu::BU_MALATTIA, c.genere == 'M' ? 'S' : ' ');
        pds::setLettera(ctx_.busta(), bu::BU_INFORTUNIO, c.genere == 'I' ? 'S' : ' ');
        ASSERT_EQ(calcola(), 0);
        EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI), c.lavorati);
        EXPECT_EQ(decimale(ctx_.busta(), bu::BU_ORE_LAVORATE),
                  std::to_string(c.lavorati * 8) + ".00");
    }
}

// A building worker whose fund pays the first day of an event as worked (statement option "2"):
// sick Monday 15th to Friday 19th after 3.50 hours on the 15th: 20 - 5 + 1 working days,
// 15 x 8 + 3.50 hours. Under another option the hours stay the statement's.
TEST_F(GiorniOreBusta, OreLavorateNelPrimoGiornoDelProspetto) {
    prospetto('M', 1, aprile(15), aprile(19));
    {
        std::string r(static_cast<std::size_t>(bu::tracciato.lunghezza), '\0');
        isam::ArchivioAperto buste("/usr/pag/0001/buste", 'u', 'm');
        ASSERT_TRUE(buste);
        pds::setLettera(r.data(), bu::BU_TIPO, 'B');
        pds::setIntero(r.data(), bu::BU_ANNO, 2024);
        pds::setIntero(r.data(), bu::BU_DIPENDENTE, 12);
        pds::setIntero(r.data(), bu::BU_MESE, 4);
        pds::setLettera(r.data(), bu::BU_GENERE, 'M');
        pds::setIntero(r.data(), bu::BU_NUMERO, 1);
        ASSERT_EQ(buste.leggiEsatto(r), 0);
        pds::setDec(r.data(), bu::BU_ORE_MN, dec("3.50"));
        ASSERT_EQ(buste.riscrivi(r), 0);
    }
    pds::setLettera(ctx_.busta(), bu::BU_MALATTIA, 'S');
    for (const auto& [opzione, lavorati, ore] :
         {std::tuple{'2', 16, "123.50"}, std::tuple{'3', 15, "120.00"}}) {
        SCOPED_TRACE(opzione);
        ctx_->infortunioEdile.opzioneProspettoCassaEdile = opzione;
        ASSERT_EQ(calcola(), 0);
        EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI), lavorati);
        EXPECT_EQ(decimale(ctx_.busta(), bu::BU_ORE_LAVORATE), ore);
    }
}

TEST_F(GiorniOreBusta, AltreBusteDelMeseELimiti) {
    // A second base payslip of the month already paid 10 days and 5 family-allowance days.
    std::string altra(static_cast<std::size_t>(bu::tracciato.lunghezza), '\0');
    pds::setLettera(altra.data(), bu::BU_TIPO, 'B');
    pds::setIntero(altra.data(), bu::BU_ANNO, 2024);
    pds::setIntero(altra.data(), bu::BU_DIPENDENTE, 12);
    pds::setIntero(altra.data(), bu::BU_MESE, 4);
    pds::setLettera(altra.data(), bu::BU_GENERE, 'B');
    pds::setIntero(altra.data(), bu::BU_NUMERO, 1);
    pds::setIntero(altra.data(), bu::BU_NUMERO_POSIZIONE, 10);
    pds::setIntero(altra.data(), bu::BU_GIORNI_ASSEGNI_FAMILIARI, 5);
    pds::setDec(altra.data(), bu::BU_DETRAZIONE_CONIUGE, dec("50"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", altra), 0);
    int giorni = -1, assegni = -1, detrazioni = -1;
    EXPECT_EQ(fnGiorniAltreBusteMese(ctx_.get(), &giorni, &assegni, &detrazioni), 0);
    EXPECT_EQ(giorni, 10);
    EXPECT_EQ(assegni, 5);
    EXPECT_EQ(detrazioni, 1);

    pds::setIntero(ctx_.busta(), bu::BU_NUMERO_POSIZIONE, 22);
    ASSERT_EQ(calcola(), 0);
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_NUMERO_POSIZIONE), 12);
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI_ASSEGNI_FAMILIARI), 21);
    // A day count the other payslips exceed becomes 0, never negative.
    pds::setIntero(ctx_.busta(), bu::BU_NUMERO_POSIZIONE, 8);
    ASSERT_EQ(calcola(), 0);
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_NUMERO_POSIZIONE), 0);
    // Without family allowance the allowance days are cleared.
    pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_NUMERO_FAMILIARI, 0);
    ASSERT_EQ(calcola(), 0);
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI_ASSEGNI_FAMILIARI), 0);
    // The master asks for no day count: cleared.
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_CATEGORIA_LAVORATORE, 'N');
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_DETRAZIONI_LAVORATORE, 'N');
    pds::setIntero(ctx_.busta(), bu::BU_NUMERO_POSIZIONE, 22);
    ASSERT_EQ(calcola(), 0);
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_NUMERO_POSIZIONE), 0);
}

TEST_F(GiorniOreBusta, IlDefuntoHaSoloIGiorniDelMese) {
    pds::setLettera(ctx_.busta(), bu::BU_STATO_RAPPORTO, '5');
    cessazione(12);
    ASSERT_EQ(calcola(1), 0);
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_NUMERO_POSIZIONE), 0);
    ASSERT_EQ(calcola(), 0);
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_NUMERO_POSIZIONE), 12);
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI), 0);
}

TEST_F(GiorniOreBusta, RifiutiECalendarioMancante) {
    // Without the year's calendar nothing changes.
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2023);
    pds::setIntero(ctx_.busta(), bu::BU_GIORNI, 7);
    {
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Errore, "Cod.Calendario <5> Anno <2023>");
        EXPECT_EQ(calcola(), 1);
        EXPECT_TRUE(prompt.esaurito());
    }
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI), 7);
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2024);

    // A statement archive that cannot be opened stops the routine, told.
    env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0002"));
    testing::creaArchivio("buste", "/usr/pag/0002/buste");
    pds::setLettera(ctx_.busta(), bu::BU_INFORTUNIO, 'S');
    {
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: infor");
        EXPECT_EQ(calcola(), -1);
        EXPECT_TRUE(prompt.esaurito());
    }
    pds::setLettera(ctx_.busta(), bu::BU_INFORTUNIO, ' ');
}

// The contractual divisor in April 2024 of a master under minimum-pay section 3, whose monthly
// days are 26: the section's days for a full month and for a hiring on the 10th; the paid days of
// a month he left on Friday 12th, 9 working days + Easter Monday + the Saturday of the 6th (a
// five-day week pays its Saturdays) = 11; a part-timer's own 86.67 monthly hours, never cut to
// the section's days; no section, no divisor.
TEST_F(GiorniOreBusta, DivisoreDellaSezioneMinimi) {
    namespace tc = pds::tabco;
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    pds::Record t(tc::tracciato);
    t.setTesto(tc::TC_TIPO, "4");
    t.setIntero(tc::TC_CONTRATTO_NUMERO, 3);
    t.setTesto(tc::TC_LIVELLO, "M");
    t.setDec(tc::TC_MINIMO_MENSILE, dec("1478.62"));
    pds::setDec(t.dati(), tc::TC_SEZIONE_M_73, dec("26"), 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", t.immagine()), 0);
    struct Caso {
        int sezione, assunzione, cessazione;
        const char* oreMensili;
        const char* retribuiti;
        const char* divisore;
    };
    const Caso casi[] = {
        {3, 0, 0, "0", "26.00", "26.00"},  {3, 10, 0, "0", "18.00", "26.00"},
        {3, 0, 12, "0", "11.00", "11.00"}, {3, 0, 0, "86.67", "86.67", "86.67"},
        {0, 0, 0, "0", "26.00", "0.00"},
    };
    char* a = ctx_->anagraficaDipendente;
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.sezione) + " " + std::to_string(c.assunzione) + "-" +
                     std::to_string(c.cessazione) + " " + c.oreMensili);
        pds::setIntero(a, dip::DIP_TABELLA_MINIMI, c.sezione);
        const bool partTime = std::string(c.oreMensili) != "0";
        pds::setLettera(a, dip::DIP_FLAG_PART_TIME, partTime ? 'S' : 'N');
        pds::setDec(a, dip::DIP_ORE_MENSILI_PROPRIE, dec(c.oreMensili));
        assunzione(c.assunzione);
        cessazione(c.cessazione);
        ASSERT_EQ(calcola(), 0);
        EXPECT_EQ(decimale(ctx_.busta(), bu::BU_GG_ORE_RETRIBUITE), c.retribuiti);
        EXPECT_EQ(decimale(ctx_.busta(), bu::BU_GG_ORE_MINIMALE), c.divisore);
    }
}

// The payslip of a sickness or injury statement, in March 2024 on the same five-day calendar:
// Friday the 1st and four full weeks, 21 working days, no holiday (Easter falls on Sunday 31st).
int32_t marzo(int giorno) {
    return core::numeroGiorno(2024, 3, giorno);
}

int32_t rispostaHost = 0;
int32_t azioneHost = -1;
int32_t hostCalendario(char*, int32_t azione) {
    azioneHost = azione;
    return rispostaHost;
}

class GiorniOreBustaProspetto : public GiorniOreBusta {
  protected:
    void SetUp() override {
        GiorniOreBusta::SetUp();
        pds::setIntero(ctx_.busta(), bu::BU_MESE, 3);
        ctx_->meseRiferimento = 3;
        char* a = ctx_->anagraficaDipendente;
        pds::setIntero(a, dip::DIP_ANNO, 2024);
        pds::setIntero(a, dip::DIP_NUMERO, 12);
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        callback_ = &hostCalendario;
        rispostaHost = 0;
        azioneHost = -1;
        ctx_->callbackHost = core::registraHandle(&callback_);
    }
    void TearDown() override {
        core::rilasciaHandle(ctx_->callbackHost);
        GiorniOreBusta::TearDown();
    }
    // A confirmed statement of March of the given kind, percentage and day count.
    // `oreEvento`: the hours worked on the first day of the event.
    void prospettoMarzo(char genere, int32_t dal, int32_t al, const char* percentuale, int giorni,
                        const char* oreEvento = "0") {
        const bool infortunio = genere == 'I';
        const pds::Tracciato& t = infortunio ? inf::tracciato : bu::tracciato;
        std::string r(static_cast<std::size_t>(t.lunghezza), '\0');
        pds::setLettera(r.data(), bu::BU_TIPO, 'B');
        pds::setIntero(r.data(), bu::BU_ANNO, 2024);
        pds::setIntero(r.data(), bu::BU_DIPENDENTE, 12);
        pds::setIntero(r.data(), bu::BU_MESE, 3);
        pds::setLettera(r.data(), bu::BU_GENERE, genere);
        pds::setIntero(r.data(), bu::BU_NUMERO, 1);
        std::memcpy(
            pds::posto(r.data(), infortunio ? inf::IF_BUSTA_COLLEGATA : bu::BU_CHIAVE_COLLEGATA),
            ctx_.busta(), 10);
        pds::setData(r.data(), infortunio ? inf::IF_INIZIO : bu::BU_PRIMO_GIORNO_PROSPETTO, dal);
        pds::setData(r.data(), infortunio ? inf::IF_FINE : bu::BU_ULTIMO_GIORNO_PROSPETTO, al);
        pds::setLettera(
            r.data(), infortunio ? inf::IF_PROSPETTO_CONFERMATO : bu::BU_PROSPETTO_CONFERMATO, 'S');
        pds::setDec(r.data(),
                    infortunio ? inf::IF_PERCENTUALE_PROSPETTO : bu::BU_M_PERCENTUALE_PROSPETTO,
                    dec(percentuale));
        pds::setIntero(r.data(), infortunio ? inf::IF_GIORNI_PROSPETTO : bu::BU_M_GIORNI_PROSPETTO,
                       giorni);
        pds::setDec(r.data(), infortunio ? inf::IF_ORE : bu::BU_ORE_MN, dec(oreEvento));
        ASSERT_EQ(
            testing::aggiungiRecord(infortunio ? "/usr/pag/0001/infor" : "/usr/pag/0001/buste", r),
            0);
    }
    int calcolaProspetto() {
        return sbCalcolaGiorniOreBustaProspetto(ctx_.get(), ctx_.busta(), ctx_->recordLavoro, 1);
    }

    BustaHostCallback callback_ = nullptr;
};

TEST_F(GiorniOreBustaProspetto, GiorniOreEDivisoreDelMeseDelProspetto) {
    struct Caso {
        const char* nome;
        int assunzione, cessazione;
        char genere;
        int32_t dal, al;
        const char* percentuale;
        int giorniProspetto, cassaEdile;
        int lavorati;
        const char* ore;
        const char* divisore;
        bool partTime = false;
    };
    const Caso casi[] = {
        // Sick Monday 11th to Sunday 17th paid in full: 21 - 5 working days, 16 x 8 hours; the
        // divisor loses the five working days and takes the statement's seven.
        {"malattia intera", 0, 0, 'M', marzo(11), marzo(17), "100", 7, 0, 16, "128.00", "2.00"},
        {"infortunio intero", 0, 0, 'I', marzo(11), marzo(17), "100", 7, 0, 16, "128.00", "2.00"},
        // Paid at half: its days are not kept and the divisor does not fall below zero.
        {"malattia a meta'", 0, 0, 'M', marzo(11), marzo(17), "50", 7, 0, 16, "128.00", "0.00"},
        // With a Cassa Edile code any paid statement keeps its days.
        {"cassa edile", 0, 0, 'M', marzo(11), marzo(17), "50", 7, 1, 16, "128.00", "2.00"},
        // Hired Monday 11th: 15 working days from him, sick Monday 18th to Wednesday 20th.
        {"assunto l'11", 11, 0, 'M', marzo(18), marzo(20), "100", 3, 0, 12, "96.00", "0.00"},
        // Hired the 11th, a statement begun in February counts from the hiring day: 11th, 12th.
        {"assunto, prospetto da febbraio", 11, 0, 'M', core::numeroGiorno(2024, 2, 26), marzo(12),
         "100", 16, 0, 13, "104.00", "14.00"},
        // A part-timer with 80 monthly hours: the statement's seven days kept in hours, 7 x 8,
        // less its five working days.
        {"part-time", 0, 0, 'M', marzo(11), marzo(17), "100", 7, 0, 16, "128.00", "51.00", true},
        // Leaves Friday 15th without statements: Friday 1st and two weeks.
        {"cessato il 15", 0, 15, ' ', 0, 0, "0", 0, 0, 11, "88.00", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("infor", "/usr/pag/0001/infor");
        pds::setData(ctx_->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE,
                     c.assunzione != 0 ? marzo(c.assunzione) : core::numeroGiorno(2019, 9, 2));
        pds::setData(ctx_.busta(), bu::BU_DATA_CESSAZIONE,
                     c.cessazione != 0 ? marzo(c.cessazione) : 0);
        pds::setIntero(ctx_.busta(), bu::BU_CODICE_CASSA_EDILE, c.cassaEdile);
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_FLAG_PART_TIME,
                        c.partTime ? 'S' : 'N');
        pds::setDec(ctx_->anagraficaDipendente, dip::DIP_ORE_MENSILI_PROPRIE,
                    dec(c.partTime ? "80" : "0"));
        pds::setLettera(ctx_.busta(), bu::BU_MALATTIA, c.genere == 'M' ? 'S' : ' ');
        pds::setLettera(ctx_.busta(), bu::BU_INFORTUNIO, c.genere == 'I' ? 'S' : ' ');
        if (c.genere != ' ')
            prospettoMarzo(c.genere, c.dal, c.al, c.percentuale, c.giorniProspetto);
        ASSERT_EQ(calcolaProspetto(), 0);
        const char* b = ctx_.busta();
        EXPECT_EQ(pds::intero(b, bu::BU_GIORNI), c.lavorati);
        EXPECT_EQ(decimale(b, bu::BU_ORE_LAVORATE), c.ore);
        EXPECT_EQ(decimale(b, bu::BU_GG_ORE_MINIMALE), c.divisore);
    }
    EXPECT_EQ(azioneHost, -1);
}

// The first day's hours the building workers' fund pays as work (statement option "2"), the
// running divisor of a master whose divisor comes from the paid days, and the month's accrual.
// March 2024's conventional days are 26; a sick day at 100 % keeps its days in the divisor.
TEST_F(GiorniOreBustaProspetto, OreDelPrimoGiornoDivisoreProgressivoERateo) {
    struct Caso {
        const char* nome;
        int assunzione, cessazione;
        char genere;
        int32_t dal, al;
        int giorniProspetto;
        const char* oreEvento;
        char opzione, divisoreDaGiorni, tipoPaga;
        int lavorati;
        const char* ore;
        const char* divisore;
        const char* rateo;
    };
    const Caso casi[] = {
        // Sick 11th-17th (five working days), 3.50 hours worked on the 11th: 21 - 5 + 1 days,
        // 16 x 8 + 3.50 hours; the divisor 0 - 5 + 7; the whole month accrues 26 days.
        {"opzione 2", 0, 0, 'M', marzo(11), marzo(17), 7, "3.50", '2', ' ', '1', 17, "131.50",
         "2.00", "26.00"},
        {"opzione 2 infortunio", 0, 0, 'I', marzo(11), marzo(17), 7, "4", '2', ' ', '1', 17,
         "132.00", "2.00", "26.00"},
        // Without the option the first day's hours are the statement's own business.
        {"altra opzione", 0, 0, 'M', marzo(11), marzo(17), 7, "3.50", '1', ' ', '1', 16, "128.00",
         "2.00", "26.00"},
        // Hourly accrual over the conventional days: 26 x 8.
        {"rateo orario", 0, 0, 'M', marzo(11), marzo(17), 7, "0", ' ', ' ', '3', 16, "128.00",
         "2.00", "208.00"},
        // Hired Monday 11th: 1st-10th hold Friday 1st, two Saturdays off and five weekdays, so the
        // running divisor is 26 - 8 = 18; sick 18th-20th, three days kept: 18 - 3 + 3. 15 working
        // days from the 11th, less three; 31 - 11 = 20 days of service accrue.
        {"assunto l'11, divisore dai giorni", 11, 0, 'M', marzo(18), marzo(20), 3, "0", ' ', '2',
         '1', 12, "96.00", "18.00", "26.00"},
        // Leaves Friday 15th: the 16th-31st hold three Saturdays and ten weekdays, 26 - 13 = 13;
        // sick 11th-13th with three days kept: 13. Eleven working days to the 15th, less three; 15
        // days of service accrue.
        {"cessato il 15, divisore dai giorni", 0, 15, 'M', marzo(11), marzo(13), 3, "0", ' ', '2',
         '1', 8, "64.00", "13.00", "26.00"},
        // Leaves Tuesday 12th: 12 days of service, no accrual.
        {"cessato il 12", 0, 12, 'M', marzo(11), marzo(12), 2, "0", ' ', ' ', '1', 6, "48.00",
         "0.00", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("infor", "/usr/pag/0001/infor");
        char* a = ctx_->anagraficaDipendente;
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE,
                     c.assunzione != 0 ? marzo(c.assunzione) : core::numeroGiorno(2019, 9, 2));
        pds::setLettera(a, dip::DIP_DIVISORE_DA_GIORNI_RETRIBUITI, c.divisoreDaGiorni);
        pds::setLettera(a, dip::DIP_TIPO_PAGA, c.tipoPaga);
        pds::setData(ctx_.busta(), bu::BU_DATA_CESSAZIONE,
                     c.cessazione != 0 ? marzo(c.cessazione) : 0);
        pds::setLettera(ctx_.busta(), bu::BU_MALATTIA, c.genere == 'M' ? 'S' : ' ');
        pds::setLettera(ctx_.busta(), bu::BU_INFORTUNIO, c.genere == 'I' ? 'S' : ' ');
        pds::setDec(ctx_.busta(), bu::BU_GG_ORE_TFR, dec("99"));
        ctx_->infortunioEdile.opzioneProspettoCassaEdile = c.opzione;
        prospettoMarzo(c.genere, c.dal, c.al, "100", c.giorniProspetto, c.oreEvento);
        ASSERT_EQ(calcolaProspetto(), 0);
        const char* b = ctx_.busta();
        EXPECT_EQ(pds::intero(b, bu::BU_GIORNI), c.lavorati);
        EXPECT_EQ(decimale(b, bu::BU_ORE_LAVORATE), c.ore);
        EXPECT_EQ(decimale(b, bu::BU_GG_ORE_MINIMALE), c.divisore);
        EXPECT_EQ(decimale(b, bu::BU_GG_ORE_TFR), c.rateo);
    }
}

// A master under a contract's minimum-pay table of 26 monthly days: sick 11th-17th, five
// working days, paid in full keeps seven days, 26 - 5 + 7, held to the table's 26; paid at half
// 26 - 5.
TEST_F(GiorniOreBustaProspetto, DivisoreDellaTabellaMinimi) {
    namespace tc = pds::tabco;
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    pds::Record t(tc::tracciato);
    t.setTesto(tc::TC_TIPO, "4");
    t.setIntero(tc::TC_CONTRATTO_NUMERO, 3);
    t.setTesto(tc::TC_LIVELLO, "M");
    t.setDec(tc::TC_MINIMO_MENSILE, dec("1478.62"));
    t.setDec(tc::TC_MINIMO_GIORNALIERO, dec("56.87"));
    pds::setDec(t.dati(), tc::TC_SEZIONE_M_73, dec("26"), 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", t.immagine()), 0);
    pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_TABELLA_MINIMI, 3);
    pds::setLettera(ctx_.busta(), bu::BU_MALATTIA, 'S');
    for (const auto& [percentuale, divisore] :
         {std::pair{"100", "26.00"}, std::pair{"50", "21.00"}}) {
        SCOPED_TRACE(percentuale);
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        prospettoMarzo('M', marzo(11), marzo(17), percentuale, 7);
        ASSERT_EQ(calcolaProspetto(), 0);
        EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI), 16);
        EXPECT_EQ(decimale(ctx_.busta(), bu::BU_GG_ORE_MINIMALE), divisore);
    }
}

TEST_F(GiorniOreBustaProspetto, NienteDaFareSenzaCessazioneNeProspetti) {
    pds::setIntero(ctx_.busta(), bu::BU_GIORNI, 9);
    const std::string prima(ctx_.busta(), 3000);
    EXPECT_EQ(calcolaProspetto(), 0);
    // The base payslip of a deceased employee is left alone too.
    pds::setLettera(ctx_.busta(), bu::BU_MALATTIA, 'S');
    pds::setLettera(ctx_.busta(), bu::BU_STATO_RAPPORTO, '5');
    const std::string defunto(ctx_.busta(), 3000);
    EXPECT_EQ(calcolaProspetto(), 0);
    EXPECT_EQ(std::string(ctx_.busta(), 3000), defunto);
    pds::setLettera(ctx_.busta(), bu::BU_STATO_RAPPORTO, ' ');
    pds::setLettera(ctx_.busta(), bu::BU_MALATTIA, ' ');
    EXPECT_EQ(std::string(ctx_.busta(), 3000), prima);
}

// The employee's calendar code names no calendar of 2024: the host's choice becomes the master's
// code, is written back to the employee archive and the month is counted with it; no choice stops.
TEST_F(GiorniOreBustaProspetto, CalendarioMancanteSceltoDalHost) {
    char* a = ctx_->anagraficaDipendente;
    pds::setIntero(a, dip::DIP_CODICE_ORARIO, 9);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", std::string(a, DIMENSIONE_RECORD)), 0);
    pds::setLettera(ctx_.busta(), bu::BU_MALATTIA, 'S');
    pds::setIntero(ctx_.busta(), bu::BU_GIORNI, 9);
    rispostaHost = 0;
    EXPECT_EQ(calcolaProspetto(), 1);
    EXPECT_EQ(azioneHost, 2);
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI), 9);
    EXPECT_EQ(pds::intero(a, dip::DIP_CODICE_ORARIO), 9);

    rispostaHost = 5;
    azioneHost = -1;
    ASSERT_EQ(calcolaProspetto(), 0);
    EXPECT_EQ(azioneHost, 2);
    EXPECT_EQ(pds::intero(a, dip::DIP_CODICE_ORARIO), 5);
    char letto[DIMENSIONE_RECORD];
    ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(letto, 2024, 12, 1, 1), 0);
    EXPECT_EQ(pds::intero(letto, dip::DIP_CODICE_ORARIO), 5);
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI), 21);
    EXPECT_EQ(decimale(ctx_.busta(), bu::BU_ORE_LAVORATE), "168.00");
}

// With attendance management the missing timetable is chosen by the host in its key record; the
// chosen code becomes the master's and is written back.
int32_t hostOrario(char* record, int32_t azione) {
    azioneHost = azione;
    char* chiave = pds::posto(host::operazione(record), pds::busta_host_operazione::BHO_BUFFER_1);
    pds::setIntero(chiave, pds::orari::OR_CODICE, 7);
    return rispostaHost;
}

TEST_F(GiorniOreBustaProspetto, OrarioMancanteSceltoDalHost) {
    char* a = ctx_->anagraficaDipendente;
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", std::string(a, DIMENSIONE_RECORD)), 0);
    ctx_->gestionePresenze = 1;
    callback_ = &hostOrario;
    rispostaHost = 0;
    EXPECT_EQ(fnVerificaCalendarioOrarioDipendente(ctx_.get()), 1);
    EXPECT_EQ(azioneHost, 3);
    EXPECT_EQ(pds::intero(a, dip::DIP_CODICE_ORARIO), 5);
    rispostaHost = 1;
    EXPECT_EQ(fnVerificaCalendarioOrarioDipendente(ctx_.get()), 0);
    EXPECT_EQ(pds::intero(a, dip::DIP_CODICE_ORARIO), 7);
    char letto[DIMENSIONE_RECORD];
    ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(letto, 2024, 12, 1, 1), 0);
    EXPECT_EQ(pds::intero(letto, dip::DIP_CODICE_ORARIO), 7);
}

}  // namespace
}  // namespace kal::payslip
