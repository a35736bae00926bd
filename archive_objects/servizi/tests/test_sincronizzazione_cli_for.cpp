// Accounts and master data of the customers and suppliers kept in step by our own routines, over
// real archives of a company: the subject new to one archive created there, a change carried, the
// fields of one record only left alone, a deletion refused while the account is there, nothing
// written for a company that does not keep them in step, the head account's walk end to end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive_objects/base/servizi_contabili.hpp"
#include "archive_objects/base/uni_env.hpp"
#include "archive_objects/clienti_fornitori/anagrafiche_cli_for.hpp"
#include "archive_objects/clienti_fornitori/cli_for.hpp"
#include "archive_objects/servizi/servizi_esterni.hpp"
#include "archive_objects/servizi/sincronizzazione_cli_for.hpp"
#include "platform/descriptors/uniarc01/anagrafiche_aziende.hpp"
#include "platform/descriptors/uniarc01/anagrafiche_clienti_fornitori.hpp"
#include "platform/descriptors/uniarc01/clienti_fornitori.hpp"
#include "platform/descriptors/uniarc01/movimenti_iva_contabili.hpp"
#include "platform/isam/errori.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

namespace u = pds::uniarc01;

constexpr int32_t IN_PASSO = 12;     // keeps accounts and master data in step
constexpr int32_t SENZA_PASSO = 13;  // does not
constexpr int32_t SENZA_ARCHIVI = 14;  // would, but has no archives of its subjects

// The company records of the accounting products: company 12 with the setting, 13 without.
std::string aziendaContabile(int32_t codice, const char* sincronizza) {
    toolbox::AISRecord r(u::conmain1::tracciato);
    r.Svuota();
    r.Campo(u::conmain1::DITIRECAZI.nome)->ImpostaValore("A");
    r.Campo(u::conmain1::DICODNOM.nome)->ImpostaIntero(codice);
    r.Campo(u::conmain1::DIRAGSOC.nome)->ImpostaValore("STUDIO ALFA SRL");
    r.Campo(u::conmain1::DISINCRCLIFOR.nome)->ImpostaValore(sincronizza);
    return r.Buffer();
}

class SincronizzazioneCliFor : public ::testing::Test {
  protected:
    void SetUp() override {
        isam::scriviElencoErrori(radice.programmi() + "/etc/errori.lst");
        testing::creaArchivio(u::conmain1::tracciato, std::string(u::AZIENDE_CONTABILITA),
                              {aziendaContabile(IN_PASSO, "S"), aziendaContabile(SENZA_PASSO, "N"),
                               aziendaContabile(SENZA_ARCHIVI, "S")});
        for (const int32_t azienda : {IN_PASSO, SENZA_PASSO}) {
            const std::string cartella = radice.dati() + "/Cont/000" + std::to_string(azienda);
            testing::creaArchivio(u::ape::clienti, cartella + "/Ape");
            testing::creaArchivio(u::cfana::anagrafiche, cartella + "/CFAna");
        }
        ServiziContabili servizi;
        installaSincronizzazioneCliFor(servizi);
        impostaServiziContabili(servizi);
    }
    void TearDown() override { impostaServiziContabili({}); }

    // A customer of the master data, saved.
    void anagrafica(int32_t azienda, int32_t codice, const std::string& cognome,
                    const std::string& email = "amministrazione@rossi.it") {
        cUniBusCFANA a;
        a.ImpostaCodiceAzienda(azienda);
        ASSERT_GE(a.OpenArchivio(3, 1, 0), 0);
        a.SetKey0("C", codice);
        if (a.Read() != 0) {
            a.SetDefault(1, true);
            a.ImpostaFldCodiceCF(codice);
        }
        a.ImpostaFldCognomeCF(cognome);
        a.ImpostaFldNomeCF("MARIO");
        a.ImpostaFldPartitaIvaCF("01234567897");
        a.ImpostaFldComuneCF("VELLETRI");
        a.ImpostaFldCap("00049");
        a.ImpostaFldProvincia("RM");
        a.ImpostaFldeMailCF(email);
        ASSERT_EQ(a.Save(1), 0);
        a.CloseArchivio();
    }
    // Brings the accounts in step with the master data's customer, as a consultant's program does
    // after saving it.
    int sincronizzaConti(int32_t azienda, int32_t codice, bool forza = true) {
        cUniBusCFANA a;
        a.ImpostaCodiceAzienda(azienda);
        const int init = a.InitSyncCF();
        const int esito = init < 0 ? init : a.SyncAnaCF(codice, 1, forza);
        a.CloseArcSyncCF();
        return esito;
    }
    testing::RadiceTemporanea radice;
};

TEST_F(SincronizzazioneCliFor, IlContoSegueLAnagraficaNeiCampiCheHannoEntrambi) {
    anagrafica(IN_PASSO, 7, "ROSSI");
    EXPECT_EQ(sincronizzaConti(IN_PASSO, 7), 0);
    cUniBusCliFor c;
    c.ImpostaCodiceAzienda(IN_PASSO);
    c.ImpostaTipoArchivio(1);
    ASSERT_EQ(c.ReadCliFor(7, 1), 0);
    EXPECT_EQ(c.FldCognome(), "ROSSI");
    EXPECT_EQ(c.FldNome(), "MARIO");
    EXPECT_EQ(c.FldPartitaIva(), "01234567897");
    EXPECT_EQ(c.FldComune(), "VELLETRI");
    EXPECT_EQ(c.FldCap(), "00049");
    EXPECT_EQ(c.FldeMail(), "amministrazione@rossi.it");
    EXPECT_EQ(c.FldCapocontoGruppo(), 0);

    // The account's own fields: its counter-entry and phone prefix.
    ASSERT_GE(c.OpenArchivio(3, 1, 0), 0);
    c.SetKey0("C", 0, 0, 7);
    ASSERT_EQ(c.Read(), 0);
    c.ImpostaFloGruppoContropartita(60);
    c.ImpostaFloContoContropartita(1);
    c.ImpostaFloSottocontoContropartita(15);
    c.ImpostaFldPrefissoTelefono("06");
    ASSERT_EQ(c.Save(3), 0);
    c.CloseArchivio();

    // A change of name is carried; the counter-entry and the prefix stay. An address of 58
    // characters does not fit the account's 50: the account keeps its own.
    anagrafica(IN_PASSO, 7, "ROSSI COSTRUZIONI SRL",
               "ufficio.amministrazione.contabilita@rossicostruzionisrl.it");
    EXPECT_EQ(sincronizzaConti(IN_PASSO, 7), 0);
    ASSERT_EQ(c.ReadCliFor(7, 1), 0);
    EXPECT_EQ(c.FldCognome(), "ROSSI COSTRUZIONI SRL");
    EXPECT_EQ(c.FldeMail(), "amministrazione@rossi.it");
    EXPECT_EQ(c.FloGruppoContropartita(), 60);
    EXPECT_EQ(c.FloContoContropartita(), 1);
    EXPECT_EQ(c.FloSottocontoContropartita(), 15);
    EXPECT_EQ(c.FldPrefissoTelefono(), "06");

    // Without the update forced, an account already there is left as it is.
    anagrafica(IN_PASSO, 7, "ROSSI SPA");
    EXPECT_EQ(sincronizzaConti(IN_PASSO, 7, false), 0);
    ASSERT_EQ(c.ReadCliFor(7, 1), 0);
    EXPECT_EQ(c.FldCognome(), "ROSSI COSTRUZIONI SRL");
}

TEST_F(SincronizzazioneCliFor, IlContoSegueLAnagraficaAncoraApertaDalChiamante) {
    // A consultant's program keeps the master data open for writing while it brings the
    // accounts in step with the subject it has just rewritten.
    anagrafica(IN_PASSO, 7, "ROSSI");
    cUniBusCFANA a;
    a.ImpostaCodiceAzienda(IN_PASSO);
    ASSERT_GE(a.OpenArchivio(3, 2, 0), 0);
    a.SetKey0("C", 7);
    ASSERT_EQ(a.Read(), 0);
    a.ImpostaFldTelefonoCF("0696142000");
    ASSERT_EQ(a.Save(3), 0);
    EXPECT_EQ(a.InitSyncCF(), 1);
    EXPECT_EQ(a.SyncAnaCF(7, 1), 0);
    a.CloseArcSyncCF();
    a.CloseArchivio();
    EXPECT_EQ(a.Error()->ErrorCount(), 0);
    cUniBusCliFor c;
    c.ImpostaCodiceAzienda(IN_PASSO);
    c.ImpostaTipoArchivio(1);
    ASSERT_EQ(c.ReadCliFor(7, 1), 0);
    EXPECT_EQ(c.FldTelefono(), "0696142000");
}

TEST_F(SincronizzazioneCliFor, LaDittaCheNonSincronizzaNonScriveNulla) {
    anagrafica(SENZA_PASSO, 7, "ROSSI");
    cUniBusCFANA a;
    a.ImpostaCodiceAzienda(SENZA_PASSO);
    EXPECT_EQ(a.InitSyncCF(), 0);
    EXPECT_EQ(a.SyncAnaCF(7, 1), 0);
    a.CloseArcSyncCF();
    EXPECT_EQ(a.Error()->ErrorCount(), 0);
    cUniBusCliFor c;
    c.ImpostaCodiceAzienda(SENZA_PASSO);
    c.ImpostaTipoArchivio(1);
    EXPECT_EQ(c.ReadCliFor(7, 1), 1);
    EXPECT_EQ(c.GetNumberRecordArchivio(), 0);

    // The head account's walk over an account of that company runs through, and the master
    // data keep only their own subject.
    ASSERT_GE(c.OpenArchivio(3, 1, 0), 0);
    c.SetDefault(true);
    c.SetKey0("C", 0, 0, 8);
    c.ImpostaFldCognome("VERDI SRL");
    ASSERT_EQ(c.Save(2), 0);
    c.CloseArchivio();
    EXPECT_EQ(c.ImpostaCapoConto(1, 14, 5), 0);
    EXPECT_EQ(c.Error()->ErrorCount(), 0);
    EXPECT_EQ(a.CF_ReadClienteFornitore(8, 1), 1);
    EXPECT_EQ(a.CF_ReadClienteFornitore(7, 1), 0);
    EXPECT_EQ(a.FldCapocontoGruppo(), 0);
}

TEST(SincronizzazioneCliForInstallata, IServiziDelleClassiRispondonoAllaSincronizzazione) {
    testing::RadiceTemporanea radice;
    installaServiziEsterni();
    // A company the accounting products do not know does not keep the two in step: no
    // synchronisation, and nothing reported.
    cUniBusCliFor c;
    c.ImpostaCodiceAzienda(5);
    c.ImpostaTipoArchivio(1);
    EXPECT_EQ(c.InitSyncCF(), 0);
    EXPECT_EQ(c.SyncAnaCF(1, 1), 0);
    EXPECT_EQ(c.DeleteSyncAnaCF(1, 1), 0);
    c.CloseArcSyncCF();
    EXPECT_EQ(c.Error()->ErrorCount(), 0);
    impostaServiziContabili({});
}

TEST_F(SincronizzazioneCliFor, LAmbienteDiceSeLaDittaSincronizzaSenzaAvviarla) {
    cUniEnv01 ambiente;
    std::string messaggio;
    EXPECT_EQ(ambiente.SyncNewCliForAbilitata(IN_PASSO, messaggio), 1);
    EXPECT_EQ(ambiente.SyncNewCliForAbilitata(SENZA_PASSO, messaggio), 0);
    // A company the accounting products do not know.
    EXPECT_EQ(ambiente.SyncNewCliForAbilitata(99, messaggio), 0);
    EXPECT_EQ(messaggio, "");
    // Nothing was started: a subject written now finds no synchronisation under way.
    std::string buffer(LUNGHEZZA_MESSAGGIO_SERVIZI, ' ');
    EXPECT_EQ(serviziContabili().WfnSyncAnagraficaCF(IN_PASSO, 7, 1, 1, 1, 0, buffer.data()), -1);
    EXPECT_EQ(buffer.substr(0, 70),
              "La sincronizzazione dei clienti e fornitori della ditta 12 non e' stat");
}

TEST(SincronizzazioneCliForAmbiente, SenzaLArchivioDelleAziendeContabiliNessunaDittaSincronizza) {
    testing::RadiceTemporanea radice;
    cUniEnv01 ambiente;
    std::string messaggio;
    EXPECT_EQ(ambiente.SyncNewCliForAbilitata(IN_PASSO, messaggio), 0);
    EXPECT_EQ(messaggio, "");
}

TEST_F(SincronizzazioneCliFor, GliArchiviMancantiFermanoLaSincronizzazioneConIlLoroMotivo) {
    cUniBusCFANA a;
    a.ImpostaCodiceAzienda(SENZA_ARCHIVI);
    EXPECT_EQ(a.InitSyncCF(), -1);
    ASSERT_EQ(a.Error()->ErrorCount(), 1);
    EXPECT_EQ(a.Error()->Voci()[0].numero, 1001);
    EXPECT_EQ(a.Error()->Voci()[0].descrizione.substr(0, 69),
              "Le anagrafiche dei clienti e fornitori della ditta 14 non si aprono (");
    // Nothing was opened: a subject asks for the archives again.
    EXPECT_EQ(a.SyncAnaCF(1, 1), -1);
    EXPECT_EQ(a.Error()->Voci()[1].descrizione.substr(0, 80),
              "La sincronizzazione dei clienti e fornitori della ditta 14 non ha aperto i suoi ");
    a.CloseArcSyncCF();
}

TEST_F(SincronizzazioneCliFor, IlCapocontoPassaDaiContiAlleAnagraficheEViceversa) {
    anagrafica(IN_PASSO, 1, "ROSSI");
    EXPECT_EQ(sincronizzaConti(IN_PASSO, 1), 0);
    // Customer 2 is an account only: the walk creates its master data.
    cUniBusCliFor c;
    c.ImpostaCodiceAzienda(IN_PASSO);
    c.ImpostaTipoArchivio(1);
    ASSERT_GE(c.OpenArchivio(3, 1, 0), 0);
    c.SetDefault(true);
    c.SetKey0("C", 0, 0, 2);
    c.ImpostaFldCognome("BIANCHI SNC");
    ASSERT_EQ(c.Save(2), 0);
    c.CloseArchivio();

    EXPECT_EQ(c.ImpostaCapoConto(1, 14, 5), 0);
    EXPECT_EQ(c.Error()->ErrorCount(), 0);
    cUniBusCFANA a;
    a.ImpostaCodiceAzienda(IN_PASSO);
    ASSERT_EQ(a.CF_ReadClienteFornitore(1, 1), 0);
    EXPECT_EQ(a.FldCapocontoGruppo(), 14);
    EXPECT_EQ(a.FldCapocontoConto(), 5);
    EXPECT_EQ(a.FldCognomeCF(), "ROSSI");
    ASSERT_EQ(a.CF_ReadClienteFornitore(2, 1), 0);
    EXPECT_EQ(a.FldCognomeCF(), "BIANCHI SNC");
    EXPECT_EQ(a.FldCognomeKey(), "BIANCHI SNC");
    EXPECT_EQ(a.FldCapocontoGruppo(), 14);

    // From the master data back to the accounts.
    EXPECT_EQ(a.CF_ImpostaCapoConto(1, 16, 2), 0);
    EXPECT_EQ(a.Error()->ErrorCount(), 0);
    for (const int32_t codice : {1, 2}) {
        ASSERT_EQ(c.ReadCliFor(codice, 1), 0);
        EXPECT_EQ(c.FldCapocontoGruppo(), 16) << codice;
        EXPECT_EQ(c.FldCapocontoConto(), 2) << codice;
    }
}

TEST_F(SincronizzazioneCliFor, LAnagraficaSiCancellaSoloDopoIlConto) {
    anagrafica(IN_PASSO, 7, "ROSSI");
    EXPECT_EQ(sincronizzaConti(IN_PASSO, 7), 0);
    cUniBusCliFor c;
    c.ImpostaCodiceAzienda(IN_PASSO);
    c.ImpostaTipoArchivio(1);
    ASSERT_EQ(c.InitSyncCF(), 1);
    // The account is still there: refused, with the reason.
    EXPECT_EQ(c.DeleteSyncAnaCF(7, 1), -2);
    ASSERT_EQ(c.Error()->ErrorCount(), 1);
    EXPECT_EQ(c.Error()->Voci()[0].descrizione.substr(0, 82),
              "Il conto del cliente 7 e' ancora presente nella ditta 12: la sua anagrafica non "
              "vi");
    c.CloseArcSyncCF();
    cUniBusCFANA a;
    a.ImpostaCodiceAzienda(IN_PASSO);
    EXPECT_EQ(a.CF_ReadClienteFornitore(7, 1), 0);

    // The account deleted by the caller: the master data follows.
    ASSERT_GE(c.OpenArchivio(3, 1, 0), 0);
    c.SetKey0("C", 0, 0, 7);
    ASSERT_EQ(c.Delete(), 0);
    c.CloseArchivio();
    c.Error()->Clear();
    ASSERT_EQ(c.InitSyncCF(), 1);
    EXPECT_EQ(c.DeleteSyncAnaCF(7, 1), 0);
    c.CloseArcSyncCF();
    EXPECT_EQ(c.Error()->ErrorCount(), 0);
    EXPECT_EQ(a.CF_ReadClienteFornitore(7, 1), 1);
}

TEST_F(SincronizzazioneCliFor, LeAnagraficheSeguonoIlContoSullArchivioDelChiamante) {
    anagrafica(IN_PASSO, 7, "ROSSI");
    EXPECT_EQ(sincronizzaConti(IN_PASSO, 7), 0);
    // The caller holds the accounts open and hands their handle over before the opening.
    cUniBusCliFor c;
    c.ImpostaCodiceAzienda(IN_PASSO);
    c.ImpostaTipoArchivio(1);
    const int handle = c.OpenArchivio(3, 2, 0);
    ASSERT_GE(handle, 0);
    ASSERT_EQ(c.InitSyncCF(false), 1);
    c.SetFDSyncCF(1, static_cast<int16_t>(handle));
    EXPECT_EQ(c.OpenArcSyncCF(), 0);
    c.SetKey0("C", 0, 0, 7);
    ASSERT_EQ(c.Read(), 0);
    c.ImpostaFldIndirizzo("VIA APPIA NUOVA 12");
    ASSERT_EQ(c.Save(3), 0);
    EXPECT_EQ(c.SyncAnaCF(7, 1), 0);
    c.CloseArcSyncCF();
    // The caller's archive stays open.
    EXPECT_FALSE(c.IsArchivioClosed());
    c.CloseArchivio();
    EXPECT_EQ(c.Error()->ErrorCount(), 0);
    cUniBusCFANA a;
    a.ImpostaCodiceAzienda(IN_PASSO);
    ASSERT_EQ(a.CF_ReadClienteFornitore(7, 1), 0);
    EXPECT_EQ(a.FldIndirizzoCF(), "VIA APPIA NUOVA 12");
    EXPECT_EQ(a.FldCognomeCF(), "ROSSI");
}

}  // namespace
}  // namespace kal::archivi
