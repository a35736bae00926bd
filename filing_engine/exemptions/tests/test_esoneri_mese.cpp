// The month's hiring exemption of a payslip: the options and the contribution type that shape
// it, the balance of the fringe-benefit items, the later-month and further-amount look-ups, and
// the whole step from the employee's data to the queue of the company finalisation and its
// codes, with the two-part kinds posted at once.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/gruppi_evento.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/employees/esoneri_gruppi.hpp"
#include "filing_engine/employees/esoneri_tipi.hpp"
#include "filing_engine/exemptions/anniversari_esonero.hpp"
#include "filing_engine/exemptions/arretrati_incentivo.hpp"
#include "filing_engine/exemptions/esoneri_archivi.hpp"
#include "filing_engine/exemptions/esoneri_arretrati_mesi.hpp"
#include "filing_engine/exemptions/esoneri_finalizzazione.hpp"
#include "filing_engine/exemptions/esoneri_mese.hpp"
#include "filing_engine/exemptions/esoneri_mese_arretrato.hpp"
#include "filing_engine/exemptions/esoneri_mesi_successivi.hpp"
#include "filing_engine/exemptions/esoneri_opzioni.hpp"
#include "filing_engine/exemptions/esoneri_ottobre_2023.hpp"
#include "filing_engine/exemptions/esoneri_scansione_buste.hpp"
#include "filing_engine/exemptions/esoneri_senza_busta.hpp"
#include "filing_engine/exemptions/mesi_esonero_dichiarati.hpp"
#include "filing_engine/exemptions/percentuale_part_time_esonero.hpp"
#include "filing_engine/posting/busta_conguaglio_periodo.hpp"
#include "filing_engine/posting/copia_buste.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/copia_buste.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using core::Dec;

namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace cdm = pds::codm10;
namespace cpb = pds::copia_buste;
namespace da = pds::dipa;
namespace dp = pds::dip;
namespace fs = pds::fonsol;
namespace mt = pds::mtele;
namespace rv = pds::tele_rv;
namespace rvv = pds::tele_rv_voce;
namespace tb = pds::tabae;
namespace tda = pds::tele_da;
namespace te = pds::tabe;
namespace tr = pds::tele_r;
using kal::testing::dec;

using testing::impostaDecimale;

using testing::impostaData;

// A 7-byte amount handed to or from a routine.
Dec valore(const std::string& importo) {
    return Dec::carica(importo.data(), static_cast<int>(importo.size()));
}
void imposta(std::string& importo, const char* testo) {
    dec(testo).salva(importo.data(), static_cast<int>(importo.size()));
}
// An event amount of the worker's tele_r work record, where the event-group accessors place it.
Dec importoEvento(const std::string& record, int offsetEvento) {
    return Dec::carica(record.data() + offsetEvento, tr::TR_QUOTA_ESONERO.lunghezza);
}
void scriviImportoEvento(std::string& record, int offsetEvento, const char* testo) {
    dec(testo).salva(record.data() + offsetEvento, tr::TR_QUOTA_ESONERO.lunghezza);
}
// The payslip key of a pay-item record: the payslip's year, employee, month, kind and number.
void chiaveBusta(std::string& voci, const std::string& busta) {
    pds::setIntero(voci.data(), cb::CB_ANNO, pds::intero(busta.data(), bu::BU_ANNO));
    pds::setIntero(voci.data(), cb::CB_DIPENDENTE, pds::intero(busta.data(), bu::BU_DIPENDENTE));
    pds::setIntero(voci.data(), cb::CB_MESE, pds::intero(busta.data(), bu::BU_MESE));
    pds::copia(voci.data(), busta.data(), cb::CB_GENERE);
    pds::setIntero(voci.data(), cb::CB_NUMERO, pds::intero(busta.data(), bu::BU_NUMERO));
}
// The payslip's key (type, year, employee, month, kind, number).
std::string chiave(const std::string& busta) {
    return busta.substr(0, bu::BU_NUMERO.fine());
}
using testing::testo;

TEST(OpzioniEsonero, AssunzioneTipoEFlag) {
    struct Caso {
        int annoAssunzione, tipo;
        char flag1378, flag1379;
        int opzione1, opzione2;
    } casi[] = {
        {2015, 0, ' ', ' ', 1, 1},   // hired in 2015 or 2016: always
        {2016, 40, ' ', ' ', 1, 1},  //
        {2019, 7, 'S', ' ', 1, 0},   // a type up to 31 with its flag
        {2019, 7, ' ', 'S', 0, 1},   //
        {2022, 32, 'S', 'S', 0, 0},  // a type above 31
        {2019, 0, 'S', 'S', 0, 0},   // no type
    };
    for (const Caso& c : casi) {
        std::string s(2048, '\0');
        impostaData(s, da::DA_DATA_ASSUNZIONE, c.annoAssunzione, 3, 1);
        pds::setIntero(s.data(), da::DA_TIPO_ESONERO, static_cast<int16_t>(c.tipo));
        pds::posto(s.data(), da::DA_OPZIONE_ESONERO_1)[0] = c.flag1378;
        pds::posto(s.data(), da::DA_OPZIONE_ESONERO_2)[0] = c.flag1379;
        EXPECT_EQ(fnIsEsoneroAssunzioneOpzione1(s.data()), c.opzione1) << c.annoAssunzione;
        EXPECT_EQ(fnIsEsoneroAssunzioneOpzione2(s.data()), c.opzione2) << c.annoAssunzione;
    }
    EXPECT_EQ(fnIsTipoContribuzione55("55"), 1);
    EXPECT_EQ(fnIsTipoContribuzione55("56"), 0);
    EXPECT_EQ(fnIsTipoContribuzione55(nullptr), 0);
}

TEST(SaldoCausali, NonScendeSottoZero) {
    struct Caso {
        const char *dovuto, *reso, *atteso;
    } casi[] = {{"100", "150", "0"}, {"-200", "50", "150"}, {"0", "0", "0"}};
    for (const Caso& c : casi) {
        std::string voci(2048, '\0');
        pds::setIntero(voci.data(), cb::CB_CODICE, 10527, 0);
        pds::setIntero(voci.data(), cb::CB_CODICE, 10526, 1);
        impostaDecimale(voci, cb::CB_IMPORTO, c.dovuto, 0);
        impostaDecimale(voci, cb::CB_IMPORTO, c.reso, 1);
        std::string saldo(7, '\0');
        sbSaldoCausali10527_10526(nullptr, nullptr, voci.data(), saldo.data());
        EXPECT_EQ(valore(saldo), dec(c.atteso)) << c.dovuto << " " << c.reso;
    }
}

// In the run of December 2023 the payslip's own benefits (a liable "COMNAT" item of 120.00)
// are the December part of item 10527 and come off the balance; in other runs nothing does.
TEST(SaldoCausali, ParteDiDicembre2023) {
    testing::RadiceTemporanea radice{true};
    for (const char* c : {"/usr/pag/0001", "/usr/pag/base"})
        radice.cartellaDati(c);
    ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
    kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
    for (const char* a : {"buste", "cbuste", "sbuste"})
        kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    std::string causa(2048, ' ');
    pds::setIntero(causa.data(), ca::CA_CODICE, 300);
    pds::setTesto(causa.data(), ca::CA_CLASSE, "COMNAT");
    pds::posto(causa.data(), ca::CA_ASSOGGETTATA)[0] = '1';
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", causa), 0);
    const std::string busta = testing::CostruttoreRecord("buste")
                                  .testo("BU_TIPO", "B")
                                  .intero("BU_ANNO", 2023)
                                  .intero("BU_DIPENDENTE", 7)
                                  .intero("BU_MESE", 12)
                                  .testo("BU_GENERE", "B")
                                  .dati();
    std::string voci(2048, '\0');
    pds::posto(voci.data(), cb::CB_TIPO)[0] = 'C';
    chiaveBusta(voci, busta);
    pds::setIntero(voci.data(), cb::CB_CODICE, 10527, 0);
    pds::setIntero(voci.data(), cb::CB_CODICE, 300, 1);
    impostaDecimale(voci, cb::CB_IMPORTO, "-500", 0);
    impostaDecimale(voci, cb::CB_IMPORTO, "120", 1);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", voci), 0);
    struct Caso {
        int anno, mese;
        const char *parte, *saldo;
    } casi[] = {{2023, 12, "120", "380"}, {2023, 11, "0", "500"}, {2024, 12, "0", "500"}};
    for (const Caso& c : casi) {
        const std::string p = prova::parametri(c.anno, c.mese);
        std::string parte(7, '\0'), saldo(7, '\0');
        sbImporto10527Dicembre2023(p.data(), busta.data(), voci.data(), parte.data());
        EXPECT_EQ(valore(parte), dec(c.parte)) << c.mese << "/" << c.anno;
        sbSaldoCausali10527_10526(p.data(), busta.data(), voci.data(), saldo.data());
        EXPECT_EQ(valore(saldo), dec(c.saldo)) << c.mese << "/" << c.anno;
    }
}

// Kinds 29, 30, 38 and 39: the rest of the year's quota, at most the available contributions.
TEST(EsoneroAnnuale, ApplicatoDalResto) {
    struct Caso {
        const char *quota, *capienza, *usato, *atteso;
    } casi[] = {
        {"1000", "300", "0", "300"},    // the rest exceeds the room
        {"1000", "300", "800", "200"},  // used plus available reach the quota
        {"1000", "300", "1000", "0"},   // nothing left
        {"1000", "300", "1200", "0"},
    };
    for (const Caso& c : casi) {
        std::string r(4096, '\0');
        impostaDecimale(r, tr::TR_QUOTA_ESONERO, c.quota);
        impostaDecimale(r, tr::TR_DISPONIBILE_ESONERO, c.capienza);
        std::string usato(7, '\0');
        imposta(usato, c.usato);
        sbApplicatoEsoneroAnnuale(r.data(), usato.data());
        EXPECT_EQ(pds::dec(r, tr::TR_APPLICATO_ESONERO), dec(c.atteso)) << c.usato;
    }
}

// A yearly cycle restarts when its anniversary (the hiring date a year later, less a day) closes
// the previous month or falls in the month before its last day; the kinds of three and four
// years at each anniversary.
TEST(AnniversariEsonero, ChiusuraDelCiclo) {
    struct Caso {
        int annoAssunzione, meseAssunzione, giornoAssunzione, tipo, anno, mese;
        int anniversario, ricorrenza;
    } casi[] = {
        {2022, 7, 1, 38, 2023, 7, 1, 0},   // 30 June 2023 closes June
        {2022, 7, 15, 38, 2023, 7, 1, 0},  // 14 July 2023 in July
        {2022, 8, 1, 38, 2023, 7, 0, 0},   // 31 July 2023 is July's last day
        {2022, 8, 1, 38, 2023, 8, 1, 0},
        {2021, 3, 10, 31, 2024, 3, 0, 1},  // third anniversary of a kind of three years
        {2021, 3, 10, 31, 2025, 3, 0, 0},  // no fourth
        {2021, 3, 10, 32, 2025, 3, 0, 1},
        {2021, 3, 10, 29, 2024, 3, 0, 0},  // not a kind of several years
    };
    for (const Caso& c : casi) {
        std::string s(2048, '\0');
        impostaData(s, da::DA_DATA_ASSUNZIONE, c.annoAssunzione, c.meseAssunzione,
                    c.giornoAssunzione);
        const std::string p = prova::parametri(c.anno, c.mese);
        EXPECT_EQ(fnFineAnnoEsoneroNelMese(p.data(), s.data(), c.tipo), c.anniversario)
            << c.tipo << " " << c.mese << "/" << c.anno;
        EXPECT_EQ(fnFineEsoneroNelMese(p.data(), s.data(), c.tipo), c.ricorrenza)
            << c.tipo << " " << c.mese << "/" << c.anno;
    }
}

// The payslip's solidarity fund marked 'S' at 605.
TEST(FondoConFlag, SegnoDelFondo) {
    testing::RadiceTemporanea radice{true};
    for (const char* c : {"/usr/pag/0001", "/usr/pag/base"})
        radice.cartellaDati(c);
    fnCambiaCartellaAzienda(1, "pag");
    for (const char* a : {"buste", "abuste", "dip"})
        kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    for (const char* a : {"fonsol", "fosoltip", "ditte", "inps"})
        kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
    for (int codice : {10, 20}) {
        std::string f(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, ' ');
        pds::posto(f.data(), fs::FS_TIPO)[0] = 'F';
        pds::setIntero(f.data(), fs::FS_CODICE, static_cast<int16_t>(codice));
        pds::posto(f.data(), fs::FS_605)[0] = codice == 20 ? 'S' : 'N';
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/fonsol", f), 0);
    }
    std::string azienda(2048, '\0');
    pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, 1);
    for (int codice : {10, 20}) {
        std::string b(2048, ' ');
        pds::posto(b.data(), bu::BU_TIPO)[0] = 'B';
        pds::setIntero(b.data(), bu::BU_ANNO, 2024);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, static_cast<int16_t>(codice));
        pds::setIntero(b.data(), bu::BU_MESE, 3);
        pds::posto(b.data(), bu::BU_GENERE)[0] = 'B';
        pds::setIntero(b.data(), bu::BU_NUMERO, 0);
        std::string d(2048, '\0');
        pds::setIntero(d.data(), ab::AB_CODICE_FONDO, static_cast<int16_t>(codice));
        ASSERT_EQ(labor::files::fnLAVAccessoAltriDatiBustaW32(b.data(), d.data(),
                                                              labor::files::MODO_SCRIVI, 0),
                  0);
        std::string fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, '\0');
        EXPECT_EQ(fnFondoSolidarietaConFlag(azienda.data(), 1, b.data(), fondo.data()),
                  codice == 20 ? 1 : 0)
            << codice;
    }
}

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

// The company's declaration and payroll archives for one employee (number 7) with a base payslip
// of the month covering it from the 1st to the last day.
class EsoneroMese : public ::testing::Test {
  protected:
    EsoneroMese() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base", "/usr/pag/0001"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_da", "tele_cig", "tele_r", "tele_p", "tele_rv", "tele_s",
                              "tele_ril", "tsub_ril", "mtele", "tele_r2"})
            prova::creaDaModello(a);
        for (const char* a : {"codm10", "tabe", "inps"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* codice : {"L700", "M304", "TRIE", "IONC", "ESGI", "NEET"}) {
            std::string r(512, ' ');
            pds::setTesto(r.data(), cdm::CDM_CODICE, codice);
            pds::posto(r.data(), cdm::CDM_FLAG_LAVORATORI)[0] = 'X';
            pds::posto(r.data(), cdm::CDM_FLAG_IMPONIBILE)[0] = 'X';
            pds::posto(r.data(), cdm::CDM_FLAG_IMPORTO)[0] = 'X';
            pds::posto(r.data(), cdm::CDM_UNITA)[0] = ' ';
            pds::setIntero(r.data(), cdm::CDM_SEZIONE, 5);
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        }
        std::string tabe(2048, '\0');
        pds::posto(tabe.data(), te::TE_TIPO)[0] = '1';
        pds::setIntero(tabe.data(), te::TE_NUMERO, 1);
        impostaDecimale(tabe, te::TE_IMPORTO_ESONERO_TIPO_1, "8060");
        kal::testing::aggiungiRecord("/usr/pag/base/tabe", tabe);
        kal::testing::aggiungiRecord("/usr/pag/base/inps", testing::CostruttoreRecord("inps")
                                                               .testo("IN_TIPO", "A")
                                                               .intero("IN_DITTA", 1)
                                                               .intero("IN_NUMERO", 1)
                                                               .testo("IN_CODICE", POSIZIONE)
                                                               .dati());
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
        prova::registraAziendaLavoro(prova::AZIENDA);
        sbAvviaReport(testing::RegistroReport::callback, 0);
        EXPECT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
        for (const char* a : {"dip", "dipa", "dipc", "abuste", "buste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        EXPECT_EQ(fnCreaArchivioTempMtele("mtele700"), 0);

        pds::setIntero(dipendente.data(), dp::DIP_NUMERO, 7);
        pds::setTesto(dipendente.data(), dp::DIP_CODICE_LAVORATORE, LAVORATORE);
        pds::setIntero(dipendente.data(), dp::DIP_ANNO, 2021);
        pds::posto(supplementari.data(), da::DA_ESONERO_PRESENTE)[0] = 'S';
    }
    ~EsoneroMese() override { fnChiudiReport(); }

    // Files the employee's data of the year and the base payslip of the month.
    void preparaMese(int anno, int mese, int giornoInizio = 1, bool partTime = false) {
        using namespace labor::files;
        pds::setIntero(dipendente.data(), dp::DIP_ANNO, static_cast<int16_t>(anno));
        std::string dati(2048, '\0');
        EXPECT_EQ(fnLAVAccessoAnagraficaDipendentiW32(dati.data(), anno, 7, MODO_SCRIVI, 1), 0);
        dati.assign(2048, '\0');
        EXPECT_EQ(fnLAVAccessoNumericaDipendentiW32(dati.data(), anno, 7, MODO_SCRIVI, 1), 0);
        EXPECT_EQ(fnLAVAccessoAnagraficaSupplementareDipendentiW32(supplementari.data(), anno, 7,
                                                                   MODO_SCRIVI, 1),
                  0);
        dati.assign(2048, '\0');
        EXPECT_EQ(
            fnLAVAccessoDatiSupplementariDipcDipendentiW32(dati.data(), anno, 7, MODO_SCRIVI, 0),
            0);
        busta = testing::CostruttoreRecord("buste")
                    .testo("BU_TIPO", "B")
                    .intero("BU_ANNO", anno)
                    .intero("BU_DIPENDENTE", 7)
                    .intero("BU_MESE", mese)
                    .testo("BU_GENERE", "B")
                    .intero("BU_NUMERO", 0)
                    .intero("BU_POSIZIONE_INPS", 1)
                    .decimale("BU_ALIQUOTA", "9.19")
                    .dati();
        impostaData(busta, bu::BU_PERIODO_INIZIO, anno, mese, giornoInizio);
        if (partTime) pds::posto(busta.data(), bu::BU_PART_TIME)[0] = 'P';
        impostaData(busta, bu::BU_PERIODO_FINE, anno, mese, fnGiorniMese(mese, anno));
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", busta), 0);
        dati.assign(2048, '\0');
        if (contributoAspi != nullptr) impostaDecimale(dati, ab::AB_NC_IMPORTO_1, contributoAspi);
        EXPECT_EQ(fnLAVAccessoDatiNuovoConguaglioW32(busta.data(), dati.data(), MODO_SCRIVI, 1), 0);
        parametri = prova::parametri(anno, mese);
        lavoratore = prova::recordTele("mtele", "DC", anno, mese, POSIZIONE, LAVORATORE);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", lavoratore), 0);
        teleR.assign(2252, '\0');
        fnAccessoRecordTeleR(1, lavoratore.data(), teleR.data(), 'C', ACCESSO_SOLO_CHIAVE);
        impostaDecimale(teleR, tr::TR_CONTRIBUTO, "1000");
        impostaDecimale(teleR, tr::TR_IMPONIBILE, "3000");
    }

    // A declared month: its payslip, the worker's record (permanent worker) and his tele_r record,
    // with `valore` as the event amount at `offsetEvento` of tele_r when given, and tele_p.
    void registraMese(int anno, int mese, int offsetEvento = 0, const char* valore = nullptr) {
        preparaMese(anno, mese);
        pds::posto(lavoratore.data(), mt::MT_TEMPO_DETERMINATO)[0] = 'I';
        {
            isam::ArchivioAperto a("/usr/lav/0001/mtele", 'u', 'a');
            ASSERT_EQ(a.riscrivi(lavoratore), 0);
        }
        std::string record(4096, '\0');
        std::memcpy(record.data(), teleR.data(), teleR.size());
        if (valore != nullptr) scriviImportoEvento(record, offsetEvento, valore);
        ASSERT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), record.data(), 'C', ACCESSO_SCRIVI),
                  0);
        std::string teleP(2048, '\0');
        fnAccessoRecordTeleP(1, lavoratore.data(), teleP.data(), 'C', ACCESSO_SOLO_CHIAVE);
        ASSERT_EQ(fnAccessoRecordTeleP(1, lavoratore.data(), teleP.data(), 'C', ACCESSO_SCRIVI), 0);
    }

    void calcola() {
        sbCalcolaEsoneroAssunzione(parametri.data(), azienda.data(), dipendente.data(),
                                   supplementari.data(), busta.data(), nullptr, nullptr,
                                   lavoratore.data(), teleR.data(), teleR2.data());
    }

    // The worker's DM10 items of tele_da as "code amount;".
    static std::string vociDM10() {
        std::string esito;
        isam::ArchivioAperto a("/usr/lav/0001/tele_da", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            esito +=
                testo(r, tda::DA_CODICE_RT) + " " + pds::dec(r, tda::DA_IMPORTO_RT).testo(2) + ";";
        return esito;
    }

    static int vociInCoda() {
        isam::ArchivioAperto coda(env::KalGetEnv32("HOME") + "/mtele700", 'r', 'm');
        if (!coda) return -1;
        std::string r(static_cast<std::size_t>(coda.lunghezzaRecord()), '\0');
        int n = 0;
        for (int rc = coda.leggiPrimo(r); rc == 0; rc = coda.leggiSuccessivo(r))
            ++n;
        return n;
    }

    std::string azienda = [] {
        std::string a(2048, '\0');
        pds::setIntero(a.data(), pds::ditte::DT_DITTA, 1);
        return a;
    }();
    std::string dipendente = std::string(2048, '\0');
    std::string supplementari = std::string(2048, '\0');
    std::string busta, parametri, lavoratore, teleR;
    std::string teleR2 = std::string(4096, '\0');
    // The additional ASpI contribution of the month's payslip (new-adjustment data 370), or none.
    const char* contributoAspi = nullptr;
    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    testing::RegistroReport report;
};

// A 2015 hire (kind 1) in June 2021, covered all month: the quota is the table's 8,060.00 / 12,
// the available contributions 1,000.00 less the worker's 9.19 % of 3,000.00; the worker is
// queued, and the finalisation applies the quota under "TRIE".
TEST_F(EsoneroMese, MeseInteroInCodaEFinalizzato) {
    impostaData(supplementari, da::DA_DATA_ASSUNZIONE, 2015, 3, 1);
    impostaData(supplementari, da::DA_FINE_ESONERO, 2021, 12, 31);
    pds::setIntero(supplementari.data(), da::DA_TIPO_ESONERO, 1);
    preparaMese(2021, 6);
    calcola();
    EXPECT_EQ(pds::intero(teleR.data(), tr::TR_TIPO_ESONERO), 1);
    EXPECT_EQ(pds::dec(teleR, tr::TR_QUOTA_ESONERO), dec("671.66"));
    EXPECT_EQ(pds::dec(teleR, tr::TR_CONTRIBUTI_CAPIENZA), dec("1000"));
    EXPECT_EQ(pds::dec(teleR, tr::TR_QUOTA_LAVORATORE_CAPIENZA), dec("275.70"));
    EXPECT_EQ(pds::dec(teleR, tr::TR_DISPONIBILE_ESONERO), dec("724.30"));
    EXPECT_EQ(vociInCoda(), 1);
    EXPECT_EQ(vociDM10(), "") << "kind 1 waits for the finalisation";

    std::string record(4096, '\0');
    std::memcpy(record.data(), teleR.data(), teleR.size());
    ASSERT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), record.data(), 'C', ACCESSO_SCRIVI), 0);
    sbFinalizzaEsoneriAssunzione(parametri.data(), azienda.data());
    EXPECT_EQ(vociDM10(), "TRIE 671.66;");
    ASSERT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), record.data(), 'C', ACCESSO_LEGGI), 0);
    EXPECT_EQ(pds::dec(record, tr::TR_APPLICATO_ESONERO), dec("671.66"));
}

// Kind 35 (type 26, hired on 1 September 2022) in September 2022: the INAIL premium that the
// exemption does not cover, at the qualification's rates 0.70 % + 0.05 % (its sector has no dated
// element), on the payslip's 3,000.00 is 22.50; it is written into tele_r2 and comes off the
// contributions available: 1,000.00 - 275.70 (the worker's 9.19 % of 3,000.00) - 22.50 = 701.80.
TEST_F(EsoneroMese, Tipo35PremioInailFuoriDallaCapienza) {
    kal::testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
    ASSERT_EQ(
        kal::testing::aggiungiRecord("/usr/pag/base/tabqu", testing::CostruttoreRecord("tabqu")
                                                                .testo("TQ_TIPO", "2")
                                                                .intero("TQ_CODICE", 3)
                                                                .decimale("TQ_PREMIO_1", "0.70")
                                                                .decimale("TQ_PREMIO_2", "0.05")
                                                                .dati()),
        0);
    impostaData(supplementari, da::DA_DATA_ASSUNZIONE, 2022, 9, 1);
    impostaData(supplementari, da::DA_FINE_ESONERO, 2025, 8, 31);
    pds::setIntero(supplementari.data(), da::DA_TIPO_ESONERO, 26);
    impostaDecimale(supplementari, da::DA_IMPORTO_ANNUO, "6000");
    preparaMese(2022, 9);
    pds::setIntero(busta.data(), bu::BU_QUALIFICA, 3);
    impostaData(busta, bu::BU_DATA, 2022, 9, 30);
    impostaDecimale(busta, bu::BU_IMPONIBILE_CONTRIBUTI, "3000");
    {
        isam::ArchivioAperto a("/usr/pag/0001/buste", 'u', 'a');
        ASSERT_EQ(a.riscrivi(busta), 0);
    }
    calcola();
    EXPECT_EQ(pds::intero(teleR.data(), tr::TR_TIPO_ESONERO), 35);
    EXPECT_EQ(pds::dec(teleR2, pds::tele_r2::TR2ESO190DETINA), dec("22.50"));
    EXPECT_EQ(pds::dec(teleR, tr::TR_DISPONIBILE_ESONERO), dec("701.80"));
}

// Part of a month: a full-time payslip takes the daily share of the covered days (kind 1: the
// annual amount over 365 days, 15 days of June); a part-time one carries its own share (kind 5
// over 1,095 days, 16 days of July).
TEST_F(EsoneroMese, ParteDelMese) {
    struct Caso {
        int annoAssunzione, tipoEsonero;
        bool partTime;
        const char* atteso;
    } casi[] = {{2015, 0, false, "331.20"}, {2017, 3, true, "16.00"}};
    int mese = 6;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.atteso);
        supplementari.assign(2048, '\0');
        pds::posto(supplementari.data(), da::DA_ESONERO_PRESENTE)[0] = 'S';
        impostaData(supplementari, da::DA_DATA_ASSUNZIONE, c.annoAssunzione, 3, 1);
        impostaData(supplementari, da::DA_FINE_ESONERO, 2021, 12, 31);
        pds::setIntero(supplementari.data(), da::DA_TIPO_ESONERO,
                       static_cast<int16_t>(c.tipoEsonero));
        impostaDecimale(supplementari, da::DA_IMPORTO_ANNUO, "1095");
        preparaMese(2021, mese++, 16, c.partTime);
        calcola();
        EXPECT_EQ(pds::dec(teleR, tr::TR_QUOTA_ESONERO), dec(c.atteso));
    }
    EXPECT_EQ(vociInCoda(), 2);
}

// An additional payslip followed by the base payslip of the same record leaves the exemption to
// the base payslip.
TEST_F(EsoneroMese, BustaBaseSuccessivaInterrompe) {
    impostaData(supplementari, da::DA_DATA_ASSUNZIONE, 2015, 3, 1);
    impostaData(supplementari, da::DA_FINE_ESONERO, 2021, 12, 31);
    preparaMese(2021, 6);
    std::string aggiuntiva = busta;
    pds::posto(aggiuntiva.data(), bu::BU_GENERE)[0] = 'A';
    pds::posto(aggiuntiva.data(), bu::BU_BASE_N)[0] = 'N';
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", aggiuntiva), 0);
    busta = aggiuntiva;
    calcola();
    EXPECT_EQ(pds::dec(teleR, tr::TR_QUOTA_ESONERO), Dec{});
    EXPECT_EQ(vociInCoda(), 0);
}

// Kind 27 (type 12 of a 2021 hire) in October 2021: the quota is capped at 350.00 and, once
// the finalisation applies it, declared as a coded item of tele_rv under the exemption code,
// which the applied total of the progressives counts.
TEST_F(EsoneroMese, Tipo27VoceInformativa) {
    impostaData(supplementari, da::DA_DATA_ASSUNZIONE, 2021, 3, 1);
    impostaData(supplementari, da::DA_FINE_ESONERO, 2022, 12, 31);
    pds::setIntero(supplementari.data(), da::DA_TIPO_ESONERO, 12);
    impostaDecimale(supplementari, da::DA_IMPORTO_ANNUO, "6000");
    pds::setTesto(supplementari.data(), da::DA_CODICE_ESONERO, "ESGI");
    preparaMese(2021, 10);
    impostaDecimale(teleR, tr::TR_IMPONIBILE, "0");
    calcola();
    EXPECT_EQ(pds::intero(teleR.data(), tr::TR_TIPO_ESONERO), 27);
    EXPECT_EQ(pds::dec(teleR, tr::TR_QUOTA_ESONERO), dec("350"));
    ASSERT_EQ(vociInCoda(), 1);
    std::string record(4096, '\0');
    std::memcpy(record.data(), teleR.data(), teleR.size());
    ASSERT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), record.data(), 'C', ACCESSO_SCRIVI), 0);
    sbFinalizzaEsoneriAssunzione(parametri.data(), azienda.data());
    EXPECT_EQ(vociDM10(), "") << "no DM10 item";
    const auto voci = prova::tutti("/usr/lav/0001/tele_rv");
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(testo(voci[0], rv::RV_TIPO), "KC");
    EXPECT_EQ(testo(voci[0], rvv::RVV_CODICE), "ESGI");
    EXPECT_EQ(pds::posto(voci[0].data(), rvv::RVV_TESTO)[0], 'N');
    EXPECT_EQ(pds::dec(voci[0], rvv::RVV_IMPORTO), dec("350"));
    ASSERT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), record.data(), 'C', ACCESSO_LEGGI), 0);
    EXPECT_EQ(pds::dec(record, tr::TR_APPLICATO_ESONERO), dec("350"));
    EXPECT_EQ(pds::dec(record, tr::TR_PROGRESSIVO_1658), dec("350"));
    EXPECT_EQ(pds::dec(record, tr::TR_RIPORTO_ESONERO), Dec{});
}

// Kind 30 in October 2023 for a hire of the second half of 2022 takes its totals from the
// records of September 2023; not in November, nor for kind 29.
TEST_F(EsoneroMese, Tipo30Ottobre2023) {
    impostaData(dipendente, dp::DIP_DATA_ASSUNZIONE, 2022, 8, 1);
    const std::string settembre = prova::recordTele("mtele", "DC", 2023, 9, POSIZIONE, LAVORATORE);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", settembre), 0);
    std::string r(4096, '\0');
    fnAccessoRecordTeleR(1, settembre.data(), r.data(), 'C', ACCESSO_SOLO_CHIAVE);
    impostaDecimale(r, tr::TR_DISPONIBILE_ESONERO, "400");
    impostaDecimale(r, tr::TR_APPLICATO_ESONERO, "250");
    ASSERT_EQ(fnAccessoRecordTeleR(1, settembre.data(), r.data(), 'C', ACCESSO_SCRIVI), 0);
    std::string t1 = std::string(7, '\0'), t2 = std::string(7, '\0');
    const std::string ottobre = prova::parametri(2023, 10);
    EXPECT_EQ(fnEsonero30Ottobre2023(ottobre.data(), dipendente.data(), supplementari.data(), 30,
                                     t1.data(), t2.data()),
              1);
    EXPECT_EQ(valore(t1), dec("400"));
    EXPECT_EQ(valore(t2), dec("250"));
    const std::string novembre = prova::parametri(2023, 11);
    EXPECT_EQ(fnEsonero30Ottobre2023(novembre.data(), dipendente.data(), supplementari.data(), 30,
                                     t1.data(), t2.data()),
              0);
    EXPECT_EQ(fnEsonero30Ottobre2023(ottobre.data(), dipendente.data(), supplementari.data(), 29,
                                     t1.data(), t2.data()),
              0);
    impostaData(dipendente, dp::DIP_DATA_ASSUNZIONE, 2023, 1, 10);
    EXPECT_EQ(fnEsonero30Ottobre2023(ottobre.data(), dipendente.data(), supplementari.data(), 30,
                                     t1.data(), t2.data()),
              0);
}

// The arrears of March 2016 of a 2015 hire (kind 1) claimed in April 2016: group 3 of the work
// record takes the month's quota against March's contributions and the applied amount is posted
// negated under the exemption code; incentives of the main list already declared in March at
// least as large leave nothing to apply; a month after the exemption's end is not computed.
TEST_F(EsoneroMese, ArretratoDiUnMesePrecedente) {
    impostaData(supplementari, da::DA_DATA_ASSUNZIONE, 2015, 3, 1);
    impostaData(supplementari, da::DA_FINE_ESONERO, 2018, 2, 28);
    pds::setIntero(supplementari.data(), da::DA_TIPO_ESONERO, 1);
    preparaMese(2016, 3);
    pds::posto(lavoratore.data(), mt::MT_TEMPO_DETERMINATO)[0] = 'I';
    {
        isam::ArchivioAperto a("/usr/lav/0001/mtele", 'u', 'a');
        ASSERT_EQ(a.riscrivi(lavoratore), 0);
    }
    std::string record(4096, '\0');
    std::memcpy(record.data(), teleR.data(), teleR.size());
    ASSERT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), record.data(), 'C', ACCESSO_SCRIVI), 0);
    std::string teleP(2048, '\0');
    fnAccessoRecordTeleP(1, lavoratore.data(), teleP.data(), 'C', ACCESSO_SOLO_CHIAVE);
    ASSERT_EQ(fnAccessoRecordTeleP(1, lavoratore.data(), teleP.data(), 'C', ACCESSO_SCRIVI), 0);

    const std::string aprile = prova::parametri(2016, 4);
    const std::string corrente = prova::recordTele("mtele", "DC", 2016, 4, POSIZIONE, LAVORATORE);
    auto arretrato = [&](int anno, int mese) {
        std::string lavoro(4096, '\0');
        fnAccessoRecordTeleR(1, corrente.data(), lavoro.data(), 'C', ACCESSO_SOLO_CHIAVE);
        sbEsoneroArretratoMese(aprile.data(), azienda.data(), dipendente.data(),
                               supplementari.data(), busta.data(), nullptr, corrente.data(),
                               lavoro.data(), anno, mese, nullptr, 0);
        return lavoro;
    };
    std::string lavoro = arretrato(2016, 3);
    EXPECT_EQ(importoEvento(lavoro, fnOffsetImportoEvento1(3)), dec("671.66"))
        << "quota of group 3";
    EXPECT_EQ(importoEvento(lavoro, fnOffsetImportoEvento2(3)), dec("1000"))
        << "available of group 3";
    EXPECT_EQ(importoEvento(lavoro, fnOffsetImportoEvento3(3)), dec("671.66"))
        << "applied of group 3";
    EXPECT_EQ(vociDM10(), "TRIE -671.66;");

    std::string incentivo =
        prova::recordTele("tele_rv", "VC", 2016, 3, POSIZIONE, LAVORATORE, 1, 1);
    pds::setTesto(incentivo.data(), rv::RV_CODICE_V, fnListaGruppoIncentivi(0)[0]);
    impostaDecimale(incentivo, rv::RV_IMPORTO_V, "700");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_rv", incentivo), 0);
    lavoro = arretrato(2016, 3);
    EXPECT_EQ(importoEvento(lavoro, fnOffsetImportoEvento3(3)), Dec{});
    EXPECT_EQ(vociDM10(), "TRIE -671.66;") << "nothing more posted";

    lavoro = arretrato(2018, 3);
    EXPECT_EQ(pds::intero(lavoro.data(), tr::TR_TIPO_ESONERO), 0);
    EXPECT_EQ(importoEvento(lavoro, fnOffsetImportoEvento1(3)), Dec{});
}

// The months of 2022 and 2023 that the arrears claim computes: from the hiring month (at least
// July) to December for 2022, up to June for 2023, only those due and not yet declared.
TEST_F(EsoneroMese, MesiDegliArretrati2022_2023) {
    struct Caso {
        int annoAssunzione, meseAssunzione, anno, attesi;
    } casi[] = {
        {2022, 3, 2022, 4},   // July to December: 7, 8, 11, 12 (9 declared, 10 not due)
        {2022, 10, 2022, 2},  // from October: 11, 12
        {2022, 9, 2023, 4},   // January to June: 1, 2, 4, 6 (3 declared, 5 not due)
        {2023, 4, 2023, 2},   // from April: 4, 6
        {2023, 8, 2023, 0},   // hired after June
        {2024, 1, 2023, 0},   // hired after the year
    };
    int dovuti[13] = {-1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 0, 1, 1};
    int dichiarati[13] = {-1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    dovuti[3] = 1;
    for (const Caso& c : casi) {
        supplementari.assign(2048, '\0');
        impostaData(supplementari, da::DA_DATA_ASSUNZIONE, c.annoAssunzione, c.meseAssunzione, 1);
        const std::string p = prova::parametri(2023, 9);
        std::string lavoro(4096, '\0'), secondo(4096, '\0');
        EXPECT_EQ(fnEsoneriArretratiMesi(p.data(), azienda.data(), dipendente.data(),
                                         supplementari.data(), nullptr, nullptr, nullptr,
                                         lavoro.data(), secondo.data(), c.anno, dovuti, dichiarati),
                  c.attesi)
            << c.annoAssunzione << "/" << c.meseAssunzione << " " << c.anno;
    }
}

// Kind 25 in December 2020: arrears in the event groups and nothing of the month's own queue the
// worker for the finalisation; figures of the month's own, or another month, do not.
TEST_F(EsoneroMese, CodaPerGliArretrati) {
    impostaData(supplementari, da::DA_DATA_ASSUNZIONE, 2020, 8, 1);
    pds::setIntero(supplementari.data(), da::DA_TIPO_ESONERO, 17);
    const std::string lav = prova::recordTele("mtele", "DC", 2020, 12, POSIZIONE, LAVORATORE);
    std::string b(2048, '\0');
    std::string r(4096, '\0');
    scriviImportoEvento(r, fnOffsetImportoEvento1(1), "80");  // group 1
    const std::string dicembre = prova::parametri(2020, 12);
    sbAccodaEsoneroConArretrati(dicembre.data(), supplementari.data(), b.data(), lav.data(),
                                r.data());
    EXPECT_EQ(vociInCoda(), 1);
    impostaDecimale(r, tr::TR_QUOTA_ESONERO, "10");
    sbAccodaEsoneroConArretrati(dicembre.data(), supplementari.data(), b.data(), lav.data(),
                                r.data());
    EXPECT_EQ(vociInCoda(), 1);
    impostaDecimale(r, tr::TR_QUOTA_ESONERO, "0");
    const std::string marzo = prova::parametri(2021, 3);
    sbAccodaEsoneroConArretrati(marzo.data(), supplementari.data(), b.data(), lav.data(), r.data());
    EXPECT_EQ(vociInCoda(), 1);
}

// Kind 10 (type 7 of a January 2018 hire) without a payslip in May 2018: of the due months
// January to March, January is already carried by April's record and March has no record;
// February is computed from its own record and payslip and posted.
TEST_F(EsoneroMese, ArretratiSenzaBusta) {
    impostaData(supplementari, da::DA_DATA_ASSUNZIONE, 2018, 1, 8);
    impostaData(supplementari, da::DA_FINE_ESONERO, 2020, 12, 31);
    pds::setIntero(supplementari.data(), da::DA_TIPO_ESONERO, 7);
    impostaDecimale(supplementari, da::DA_IMPORTO_ANNUO, "3000");
    pds::setTesto(supplementari.data(), da::DA_CODICE_ESONERO, "NEET");
    auto registra = [&](int mese, const char* gruppo1) {
        preparaMese(2018, mese);
        pds::posto(lavoratore.data(), mt::MT_TEMPO_DETERMINATO)[0] = 'I';
        {
            isam::ArchivioAperto a("/usr/lav/0001/mtele", 'u', 'a');
            ASSERT_EQ(a.riscrivi(lavoratore), 0);
        }
        std::string record(4096, '\0');
        std::memcpy(record.data(), teleR.data(), teleR.size());
        if (gruppo1 != nullptr) scriviImportoEvento(record, fnOffsetImportoEvento1(1), gruppo1);
        ASSERT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), record.data(), 'C', ACCESSO_SCRIVI),
                  0);
        std::string teleP(2048, '\0');
        fnAccessoRecordTeleP(1, lavoratore.data(), teleP.data(), 'C', ACCESSO_SOLO_CHIAVE);
        ASSERT_EQ(fnAccessoRecordTeleP(1, lavoratore.data(), teleP.data(), 'C', ACCESSO_SCRIVI), 0);
    };
    registra(1, nullptr);
    registra(2, nullptr);
    registra(4, "50");
    preparaMese(2018, 5);
    EXPECT_EQ(fnArretratiEsoneroSenzaBusta(parametri.data(), azienda.data(), dipendente.data(),
                                           supplementari.data(), busta.data(), lavoratore.data()),
              1);
    EXPECT_EQ(vociDM10(), "NEET -250.00;");
    std::string record(4096, '\0');
    ASSERT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), record.data(), 'C', ACCESSO_LEGGI), 0);
    EXPECT_EQ(importoEvento(record, fnOffsetImportoEvento1(2)), dec("250")) << "quota of group 2";
    EXPECT_EQ(importoEvento(record, fnOffsetImportoEvento3(2)), dec("250")) << "applied of group 2";
    EXPECT_EQ(importoEvento(record, fnOffsetImportoEvento1(1)), Dec{}) << "January not computed";

    // Outside the claim months nothing is done.
    const std::string luglio = prova::parametri(2018, 7);
    EXPECT_EQ(fnArretratiEsoneroSenzaBusta(luglio.data(), azienda.data(), dipendente.data(),
                                           supplementari.data(), busta.data(), lavoratore.data()),
              0);
}

// The months of reference already declared: by the event groups of the scan months' records and
// by their items of the exemption code for a month of reference.
TEST_F(EsoneroMese, MesiGiaDichiarati) {
    const std::string settembre = prova::recordTele("mtele", "DC", 2022, 9, POSIZIONE, LAVORATORE);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", settembre), 0);
    std::string r(4096, '\0');
    fnAccessoRecordTeleR(1, settembre.data(), r.data(), 'C', ACCESSO_SOLO_CHIAVE);
    scriviImportoEvento(r, fnOffsetImportoEvento1(3), "30");  // group 3
    ASSERT_EQ(fnAccessoRecordTeleR(1, settembre.data(), r.data(), 'C', ACCESSO_SCRIVI), 0);
    std::string voce = prova::recordTele("tele_rv", "KC", 2022, 9, POSIZIONE, LAVORATORE, 1, 1);
    pds::setTesto(voce.data(), rvv::RVV_CODICE, "GIOV");
    pds::setIntero(voce.data(), rvv::RVV_MESE_RIFERIMENTO, 5);
    pds::setIntero(voce.data(), rvv::RVV_ANNO_RIFERIMENTO, 2022);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_rv", voce), 0);
    int eventi[13] = {-1}, dichiarati[13] = {-1};
    const std::string p = prova::parametri(2022, 10);
    sbSegnaMesiEsonero(p.data(), 2022, LAVORATORE, "GIOV", eventi, dichiarati, 6, 9, 1, 9, 2022, 33,
                       -1);
    for (int k = 1; k <= 9; ++k) {
        const int atteso = k == 3 || k == 5 ? 1 : 0;
        EXPECT_EQ(eventi[k], atteso) << k;
        EXPECT_EQ(dichiarati[k], atteso) << k;
    }
}

// The average part-time share of a yearly exemption from July 2023 to June 2024 in September:
// July at 50 %, August without a record (full time), September on at the current 60 %.
TEST_F(EsoneroMese, PercentualePartTimeMedia) {
    impostaData(supplementari, da::DA_DATA_ASSUNZIONE, 2023, 7, 1);
    impostaData(supplementari, da::DA_FINE_ESONERO, 2024, 6, 30);
    std::string luglio = prova::recordTele("mtele", "DC", 2023, 7, POSIZIONE, LAVORATORE);
    impostaDecimale(luglio, mt::MTDPERCPT, "50");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", luglio), 0);
    std::string corrente(7, '\0'), media(7, '\0');
    imposta(corrente, "60");
    EXPECT_EQ(fnPercentualePartTimeMediaEsonero(1, POSIZIONE, LAVORATORE, 9, 2023, corrente.data(),
                                                media.data(), supplementari.data()),
              1);
    EXPECT_EQ(valore(media), dec("62.50"));
    // From July on every month at the current share: no full-time month.
    EXPECT_EQ(fnPercentualePartTimeMediaEsonero(1, POSIZIONE, LAVORATORE, 7, 2023, corrente.data(),
                                                media.data(), supplementari.data()),
              0);
    EXPECT_EQ(valore(media), dec("60"));
}

// Outside the worker's exemption, without its mark or before its kind's months: no effect.
TEST_F(EsoneroMese, FuoriPeriodoNessunEffetto) {
    struct Caso {
        const char* nome;
        int annoAssunzione, tipoEsonero, annoFine, anno, mese;
        char presente;
    } casi[] = {
        {"before the hiring month", 2015, 1, 2021, 2015, 2, 'S'},
        {"after the end month", 2015, 1, 2016, 2017, 1, 'S'},
        {"no end date", 2015, 1, 0, 2016, 6, 'S'},
        {"no exemption mark", 2015, 1, 2021, 2016, 7, ' '},
        {"kind 10 in February 2020", 2018, 7, 2021, 2020, 2, 'S'},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        supplementari.assign(2048, '\0');
        pds::posto(supplementari.data(), da::DA_ESONERO_PRESENTE)[0] = c.presente;
        impostaData(supplementari, da::DA_DATA_ASSUNZIONE, c.annoAssunzione, 3, 1);
        if (c.annoFine != 0) impostaData(supplementari, da::DA_FINE_ESONERO, c.annoFine, 12, 31);
        pds::setIntero(supplementari.data(), da::DA_TIPO_ESONERO,
                       static_cast<int16_t>(c.tipoEsonero));
        impostaDecimale(supplementari, da::DA_IMPORTO_ANNUO, "3000");
        preparaMese(c.anno, c.mese);
        calcola();
        EXPECT_EQ(pds::intero(teleR.data(), tr::TR_TIPO_ESONERO), 0);
        EXPECT_EQ(pds::dec(teleR, tr::TR_QUOTA_ESONERO), Dec{});
        EXPECT_EQ(vociInCoda(), 0);
    }
}

// Kind 11 (type 8 of a 2018 hire) in February 2020: its second part ended in April 2019, so the
// kind is written as 7 and only the main part is posted, at once, under the code at 1370: the
// quota 3,000.00 / 12 against half the available 1,000.00.
TEST_F(EsoneroMese, DuePartiSecondaConclusaPostataSubito) {
    impostaData(supplementari, da::DA_DATA_ASSUNZIONE, 2018, 5, 1);
    impostaData(supplementari, da::DA_FINE_ESONERO, 2021, 4, 30);
    impostaData(supplementari, da::DA_FINE_SECONDA_PARTE, 2019, 4, 30);
    pds::setIntero(supplementari.data(), da::DA_TIPO_ESONERO, 8);
    impostaDecimale(supplementari, da::DA_IMPORTO_ANNUO, "3000");
    pds::setTesto(supplementari.data(), da::DA_CODICE_ESONERO, "IONC");
    preparaMese(2020, 2);
    impostaDecimale(teleR, tr::TR_IMPONIBILE, "0");
    calcola();
    EXPECT_EQ(pds::intero(teleR.data(), tr::TR_TIPO_ESONERO), 7);
    EXPECT_EQ(pds::dec(teleR, tr::TR_QUOTA_ESONERO), dec("250"));
    EXPECT_EQ(pds::dec(teleR, tr::TR_DISPONIBILE_ESONERO), dec("500"));
    EXPECT_EQ(pds::posto(teleR.data(), tr::TR_ESONERO_DIMEZZATO)[0], 'S');
    EXPECT_EQ(pds::dec(teleR, tr::TR_APPLICATO_ESONERO), dec("250"));
    EXPECT_EQ(vociDM10(), "IONC 250.00;");
    EXPECT_EQ(vociInCoda(), 0);
}

// A period-bound exemption already declared for the month by a later month of the year is not
// declared again; a later month's item for another month, or an earlier month's, does not count.
TEST_F(EsoneroMese, CodiceNeiMesiSuccessivi) {
    pds::setTesto(supplementari.data(), da::DA_CODICE_ESONERO, "GIOV");
    int numero = 0;
    auto voce = [&](int mese, int meseRif) {
        std::string r =
            prova::recordTele("tele_rv", "KC", 2022, mese, POSIZIONE, LAVORATORE, 1, 1, ++numero);
        pds::setTesto(r.data(), rvv::RVV_CODICE, "GIOV");
        pds::setIntero(r.data(), rvv::RVV_MESE_RIFERIMENTO, static_cast<int16_t>(meseRif));
        pds::setIntero(r.data(), rvv::RVV_ANNO_RIFERIMENTO, 2022);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_rv", r), 0);
    };
    const std::string p = prova::parametri(2022, 5);
    auto giaDichiarato = [&](int meseRif) {
        return fnArretratiGiaDichiaratiDopo(p.data(), dipendente.data(), supplementari.data(),
                                            meseRif, 2022, 33);
    };
    voce(3, 5);  // an earlier declaration month
    voce(9, 9);  // a later month's own item
    EXPECT_EQ(giaDichiarato(5), 0);
    voce(9, 5);  // September claims May
    EXPECT_EQ(giaDichiarato(5), 1);
    EXPECT_EQ(giaDichiarato(4), 0);
    const std::string dicembre = prova::parametri(2022, 12);
    EXPECT_EQ(fnArretratiGiaDichiaratiDopo(dicembre.data(), dipendente.data(), supplementari.data(),
                                           5, 2022, 33),
              0)
        << "no month after December";
}

// Kind 20 (a March 2018 hire) in July 2020, the first quarter of 2020 never declared: the
// arrears of 2018 (from the hiring month) and of 2019 (from January) are developed; the months
// that no declaration lets compute are listed under one heading for the worker.
TEST_F(EsoneroMese, ArretratiDel2018e2019ElencanoIMesiMancanti) {
    impostaData(supplementari, da::DA_DATA_ASSUNZIONE, 2018, 3, 5);
    impostaData(supplementari, da::DA_FINE_ESONERO, 2021, 12, 31);
    pds::setIntero(supplementari.data(), da::DA_TIPO_ESONERO, 13);
    pds::setTesto(supplementari.data(), da::DA_CODICE_ESONERO, "NEET");
    pds::setTesto(dipendente.data(), dp::DIP_COGNOME, std::string("ROSSI") + std::string(20, ' '));
    pds::setTesto(dipendente.data(), dp::DIP_NOME, std::string("MARIO") + std::string(20, ' '));
    preparaMese(2020, 7);
    report.svuota();
    statoCalcolo().importiEventiEsonero = false;
    EXPECT_EQ(fnArretratiEsoneroSenzaBusta(parametri.data(), azienda.data(), dipendente.data(),
                                           supplementari.data(), busta.data(), lavoratore.data()),
              0);
    EXPECT_FALSE(statoCalcolo().importiEventiEsonero) << "no month computed";
    std::string testo;
    for (const std::string& r : report.righe())
        testo += r + "\n";
    EXPECT_NE(testo.find("Per il dip. 0007 ROSSI MARIO"), std::string::npos) << testo;
    EXPECT_NE(testo.find("esonero contributivo percettori AdR"), std::string::npos) << testo;
    auto volte = [&](const std::string& cosa) {
        int n = 0;
        for (auto i = testo.find(cosa); i != std::string::npos; i = testo.find(cosa, i + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(volte("Per il dip."), 1) << "one heading for both years";
    EXPECT_EQ(volte("/2018"), 10) << "March to December 2018";
    EXPECT_EQ(volte("/2019"), 12);
    EXPECT_NE(testo.find("- Marzo    /2018"), std::string::npos) << testo;
    EXPECT_EQ(testo.find("- Febbraio /2018"), std::string::npos) << testo;
    EXPECT_NE(testo.find("- Dicembre /2019"), std::string::npos) << testo;
    // The work copies of the payslips are gone.
    EXPECT_FALSE(std::filesystem::exists(
        env::percorsoReale(env::KalGetEnv32("HOME") + "/bus_aspi2018.dat")));
}

// The arrears of a year before the hiring year are not developed and report nothing.
TEST_F(EsoneroMese, ArretratiPrimaDellAssunzioneNonSviluppati) {
    impostaData(supplementari, da::DA_DATA_ASSUNZIONE, 2019, 6, 1);
    pds::setIntero(supplementari.data(), da::DA_TIPO_ESONERO, 13);
    preparaMese(2020, 7);
    report.svuota();
    std::string record(4096, '\0');
    int avviso = 1, postato = 0;
    EXPECT_EQ(fnVociArretratiIncentivo(parametri.data(), azienda.data(), dipendente.data(),
                                       supplementari.data(), busta.data(), nullptr,
                                       lavoratore.data(), record.data(), 2018, &avviso, &postato),
              0);
    EXPECT_TRUE(report.righe().empty());
    EXPECT_EQ(avviso, 1);
    EXPECT_EQ(postato, 0);
}

// The same claim with February 2019 declared: that month's exemption is added into group 10 of
// the worker's record of July 2020 and declared under "L527" for February 2019.
TEST_F(EsoneroMese, ArretratoDel2019DichiaratoConCodiceDiRecupero) {
    impostaData(supplementari, da::DA_DATA_ASSUNZIONE, 2018, 1, 8);
    impostaData(supplementari, da::DA_FINE_ESONERO, 2021, 12, 31);
    pds::setIntero(supplementari.data(), da::DA_TIPO_ESONERO, 13);
    impostaDecimale(supplementari, da::DA_IMPORTO_ANNUO, "3000");
    pds::setTesto(supplementari.data(), da::DA_CODICE_ESONERO, "NEET");
    registraMese(2019, 2);
    preparaMese(2020, 7);
    statoCalcolo().importiEventiEsonero = false;
    EXPECT_EQ(fnArretratiEsoneroSenzaBusta(parametri.data(), azienda.data(), dipendente.data(),
                                           supplementari.data(), busta.data(), lavoratore.data()),
              1);
    EXPECT_TRUE(statoCalcolo().importiEventiEsonero) << "the run knows of event amounts";
    std::string record(4096, '\0');
    ASSERT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), record.data(), 'C', ACCESSO_LEGGI), 0);
    EXPECT_EQ(importoEvento(record, fnOffsetImportoEvento3(10)), dec("250"))
        << "applied of group 10";
    int voci = 0;
    for (const std::string& v : prova::tutti("/usr/lav/0001/tele_rv")) {
        if (testo(v, rv::RV_TIPO) != "KC") continue;
        ++voci;
        EXPECT_EQ(testo(v, rvv::RVV_CODICE), "L527");
        EXPECT_EQ(pds::intero(v.data(), rvv::RVV_MESE_RIFERIMENTO), 2);
        EXPECT_EQ(pds::intero(v.data(), rvv::RVV_ANNO_RIFERIMENTO), 2019);
        EXPECT_EQ(pds::dec(v, rvv::RVV_IMPORTO), dec("250"));
    }
    EXPECT_EQ(voci, 1);
}

// Kind 4 (a February 2017 hire) without a payslip in May 2017: the first quarter is claimed
// from the hiring month while no record of April or of May declared it; February is judged by
// its own group, so it is posted and the records written.
TEST_F(EsoneroMese, PrimoTrimestre2017) {
    impostaData(supplementari, da::DA_DATA_ASSUNZIONE, 2017, 2, 6);
    impostaData(supplementari, da::DA_FINE_ESONERO, 2019, 12, 31);
    pds::setIntero(supplementari.data(), da::DA_TIPO_ESONERO, 2);
    impostaDecimale(supplementari, da::DA_IMPORTO_ANNUO, "3000");
    pds::setTesto(supplementari.data(), da::DA_CODICE_ESONERO, "NEET");
    registraMese(2017, 2);
    registraMese(2017, 4);
    preparaMese(2017, 5);
    EXPECT_EQ(fnArretratiEsoneroSenzaBusta(parametri.data(), azienda.data(), dipendente.data(),
                                           supplementari.data(), busta.data(), lavoratore.data()),
              1);
    std::string record(4096, '\0');
    ASSERT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), record.data(), 'C', ACCESSO_LEGGI), 0);
    EXPECT_NE(importoEvento(record, fnOffsetImportoEvento3(2)), Dec{}) << "February applied";
    EXPECT_EQ(importoEvento(record, fnOffsetImportoEvento1(1)), Dec{})
        << "January is before the hire";
}

// The same claim when April's record already carries a first-quarter month: nothing is posted.
TEST_F(EsoneroMese, PrimoTrimestre2017GiaDichiarato) {
    impostaData(supplementari, da::DA_DATA_ASSUNZIONE, 2017, 2, 6);
    impostaData(supplementari, da::DA_FINE_ESONERO, 2019, 12, 31);
    pds::setIntero(supplementari.data(), da::DA_TIPO_ESONERO, 2);
    impostaDecimale(supplementari, da::DA_IMPORTO_ANNUO, "3000");
    pds::setTesto(supplementari.data(), da::DA_CODICE_ESONERO, "NEET");
    registraMese(2017, 2);
    registraMese(2017, 4, fnOffsetImportoEvento1(2), "250");
    preparaMese(2017, 5);
    EXPECT_EQ(fnArretratiEsoneroSenzaBusta(parametri.data(), azienda.data(), dipendente.data(),
                                           supplementari.data(), busta.data(), lavoratore.data()),
              0);
    EXPECT_EQ(vociDM10(), "");
}

// The base payslip of a worker record's period: payslips without an INPS position are passed
// over; a payslip whose new-adjustment data are missing is kept while no better one follows; a
// record of a month without payslips finds none; no payslips archive gives -1.
TEST_F(EsoneroMese, BustaBaseDelPeriodoDelRecord) {
    preparaMese(2019, 3);
    std::string trovata(2048, '\0');
    EXPECT_EQ(
        fnCercaBustaConguaglioPeriodo(parametri.data(), 1, 7, lavoratore.data(), trovata.data()),
        1);
    EXPECT_EQ(chiave(trovata), chiave(busta));

    std::string senzaPosizione = busta;
    pds::setIntero(senzaPosizione.data(), bu::BU_NUMERO, 1);
    std::string senzaConguaglio = busta;
    pds::setIntero(senzaConguaglio.data(), bu::BU_NUMERO, 2);
    pds::setIntero(senzaPosizione.data(), bu::BU_POSIZIONE_INPS, 9);
    {
        isam::ArchivioAperto a("/usr/pag/0001/buste", 'u', 'a');
        std::string zero = busta;
        pds::setIntero(zero.data(), bu::BU_POSIZIONE_INPS, 9);
        ASSERT_EQ(a.riscrivi(zero), 0);
        ASSERT_EQ(a.aggiungi(senzaPosizione), 0);
        ASSERT_EQ(a.aggiungi(senzaConguaglio), 0);
    }
    trovata.assign(2048, '\0');
    EXPECT_EQ(
        fnCercaBustaConguaglioPeriodo(parametri.data(), 1, 7, lavoratore.data(), trovata.data()),
        1);
    EXPECT_EQ(pds::intero(trovata.data(), bu::BU_NUMERO), 2) << "the only one with a position";

    const std::string aprile = prova::recordTele("mtele", "DC", 2019, 4, POSIZIONE, LAVORATORE);
    EXPECT_EQ(fnCercaBustaConguaglioPeriodo(parametri.data(), 1, 7, aprile.data(), trovata.data()),
              0);
    radice.cartellaDati("/usr/pag/0002");
    ASSERT_EQ(fnCambiaCartellaAzienda(2, "pag"), 0);
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: buste");
    EXPECT_EQ(
        fnCercaBustaConguaglioPeriodo(parametri.data(), 1, 7, lavoratore.data(), trovata.data()),
        -1);
}

// Kind 15 (a March 2019 hire, supplementary 1820 'S') in June 2020: the 2019 arrears of the 50 %
// exemption are developed (listed here, no declarations to compute them from) unless a record
// of the year already carries them in group 10.
TEST_F(EsoneroMese, Condizionati2020ArretratiDel2019) {
    impostaData(supplementari, da::DA_DATA_ASSUNZIONE, 2019, 3, 4);
    impostaData(supplementari, da::DA_FINE_ESONERO, 2021, 12, 31);
    pds::setIntero(supplementari.data(), da::DA_TIPO_ESONERO, 8);
    pds::posto(supplementari.data(), da::DA_CONDIZIONATO_2020)[0] = 'S';
    auto elenco = [&](const std::string& p, const std::string& b, const std::string& l) {
        report.svuota();
        fnArretratiEsoneroSenzaBusta(p.data(), azienda.data(), dipendente.data(),
                                     supplementari.data(), b.data(), l.data());
        std::string testo;
        for (const std::string& r : report.righe())
            testo += r + "\n";
        return testo;
    };
    preparaMese(2020, 6);
    const std::string giugno = parametri, bustaGiugno = busta, recordGiugno = lavoratore;
    std::string testo = elenco(giugno, bustaGiugno, recordGiugno);
    EXPECT_NE(testo.find("L.205/2017"), std::string::npos) << testo;
    EXPECT_NE(testo.find("- Marzo    /2019"), std::string::npos) << testo;
    EXPECT_EQ(testo.find("- Febbraio /2019"), std::string::npos) << testo;
    EXPECT_EQ(testo.find("/2018"), std::string::npos) << testo;

    registraMese(2020, 5, fnOffsetImportoEvento3(10), "40");
    testo = elenco(giugno, bustaGiugno, recordGiugno);
    EXPECT_EQ(testo.find("/2019"), std::string::npos) << testo;
}

// A payslip of the month carrying an additional ASpI contribution is kept in the run's payslip
// copy with the worker's record key, for the share-out after the workers.
TEST_F(EsoneroMese, ContributoAspiNellaCopiaDelleBuste) {
    impostaData(supplementari, da::DA_DATA_ASSUNZIONE, 2015, 3, 1);
    impostaData(supplementari, da::DA_FINE_ESONERO, 2021, 12, 31);
    pds::setIntero(supplementari.data(), da::DA_TIPO_ESONERO, 1);
    ASSERT_EQ(fnCreaCopiaBuste("bus_aspi"), 0);
    contributoAspi = "30";
    preparaMese(2021, 6);
    calcola();
    isam::ArchivioAperto copia(env::KalGetEnv32("HOME") + "/bus_aspi", 'r', 'm');
    ASSERT_TRUE(copia);
    std::string r(static_cast<std::size_t>(copia.lunghezzaRecord()), '\0');
    ASSERT_EQ(copia.leggiPrimo(r), 0);
    EXPECT_EQ(testo(r, cpb::CB_CHIAVE_BUSTA), chiave(busta));
    EXPECT_EQ(testo(r, cpb::CB_CHIAVE_LAVORATORE), lavoratore.substr(0, mt::MT_PROGRESSIVO.fine()));
    EXPECT_EQ(pds::dec(r, cpb::CB_IMPORTO), dec("30"));
    EXPECT_NE(copia.leggiSuccessivo(r), 0) << "one record";
}

// The rated items ("ITMTDT", table record 1 of tabe marked 'S' at 394) are charged at the worker's
// total rate less the payslip's own rate and, for a payslip of a sector with an INPS body, less
// that body's rate: in the month's rated amount (1616), and in the rate R of an earlier month,
// where the scan hands the body's rate on from the month's base payslip.
TEST_F(EsoneroMese, ImportoTassatoSenzaAliquotaDelCorpoInps) {
    impostaData(supplementari, da::DA_DATA_ASSUNZIONE, 2015, 3, 1);
    impostaData(supplementari, da::DA_FINE_ESONERO, 2021, 12, 31);
    pds::setIntero(supplementari.data(), da::DA_TIPO_ESONERO, 1);
    for (const char* a : {"causa", "tabae"})
        kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
    kal::testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
    {
        std::string tabe(2048, '\0');
        pds::posto(tabe.data(), te::TE_TIPO)[0] = '1';
        pds::setIntero(tabe.data(), te::TE_NUMERO, 1);
        impostaDecimale(tabe, te::TE_IMPORTO_ESONERO_TIPO_1, "8060");
        pds::posto(tabe.data(), te::TE_TASSAZIONE_ITMTDT)[0] = 'S';
        isam::ArchivioAperto a("/usr/pag/base/tabe", 'u', 'a');
        ASSERT_EQ(a.riscrivi(tabe), 0);
    }
    std::string causa(2048, ' ');
    pds::setIntero(causa.data(), ca::CA_CODICE, 200);
    pds::setTesto(causa.data(), ca::CA_CLASSE, "ITMTDT");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", causa), 0);
    std::string settore(2048, ' ');
    pds::posto(settore.data(), tb::TB_TIPO)[0] = 'A';
    pds::setIntero(settore.data(), tb::TB_SETTORE, 5);
    pds::setTesto(settore.data(), tb::TB_CODICE_ENTE_MAPPATO, "0001");
    impostaDecimale(settore, tb::TB_ALIQUOTA_LAVORATORE, "10", 0);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabae", settore), 0);

    preparaMese(2021, 6);
    std::string voci(2048, '\0');
    pds::posto(voci.data(), cb::CB_TIPO)[0] = 'C';
    chiaveBusta(voci, busta);
    pds::setIntero(voci.data(), cb::CB_CODICE, 200, 0);
    impostaDecimale(voci, cb::CB_IMPORTO, "500", 0);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", voci), 0);
    impostaDecimale(teleR, tr::TR_ALIQUOTA, "30");

    // The month: 500.00 at 30 - 9.19 = 20.81 %, or 10.81 % in sector 5.
    calcola();
    EXPECT_EQ(pds::dec(teleR, tr::TR_IMPORTO_ALIQUOTA_CAPIENZA), dec("104.05"));
    pds::setIntero(busta.data(), bu::BU_SETTORE, 5);
    calcola();
    EXPECT_EQ(pds::dec(teleR, tr::TR_IMPORTO_ALIQUOTA_CAPIENZA), dec("54.05"));

    // June as an earlier month of July: R = 30 less the body's rate of the June base payslip.
    pds::posto(lavoratore.data(), mt::MT_TEMPO_DETERMINATO)[0] = 'I';
    {
        isam::ArchivioAperto a("/usr/lav/0001/mtele", 'u', 'a');
        ASSERT_EQ(a.riscrivi(lavoratore), 0);
    }
    std::string record(4096, '\0');
    std::memcpy(record.data(), teleR.data(), teleR.size());
    ASSERT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), record.data(), 'C', ACCESSO_SCRIVI), 0);
    std::string teleP(2048, '\0');
    fnAccessoRecordTeleP(1, lavoratore.data(), teleP.data(), 'C', ACCESSO_SOLO_CHIAVE);
    ASSERT_EQ(fnAccessoRecordTeleP(1, lavoratore.data(), teleP.data(), 'C', ACCESSO_SCRIVI), 0);
    const std::string luglio = prova::parametri(2021, 7);
    const std::string corrente = prova::recordTele("mtele", "DC", 2021, 7, POSIZIONE, LAVORATORE);
    auto disponibile = [&] {
        std::string lavoro(4096, '\0');
        fnAccessoRecordTeleR(1, corrente.data(), lavoro.data(), 'C', ACCESSO_SOLO_CHIAVE);
        sbEsoneroArretratoMese(luglio.data(), azienda.data(), dipendente.data(),
                               supplementari.data(), busta.data(), nullptr, corrente.data(),
                               lavoro.data(), 2021, 6, nullptr, 0);
        return importoEvento(lavoro, fnOffsetImportoEvento2(6));
    };
    EXPECT_EQ(disponibile(), dec("850")) << "1,000.00 less 500.00 at 30 %";
    {
        isam::ArchivioAperto a("/usr/pag/0001/buste", 'u', 'a');
        ASSERT_EQ(a.riscrivi(busta), 0);
    }
    EXPECT_EQ(disponibile(), dec("900")) << "1,000.00 less 500.00 at 20 %";
}

}  // namespace
}  // namespace kal::filing
