// The dated variations of a customer brought into line with its master record by our own routine,
// over real archives of a company: the first alignment adds the variation of the master's date, a
// second of the same date rewrites it, an older variation stays and is still the one in force
// before the newer date; the master-data object's own archive leads to the variations; the
// failures give the consultant their reason.

#include <gtest/gtest.h>

#include <string>

#include "archive_objects/base/servizi_contabili.hpp"
#include "archive_objects/clienti_fornitori/anagrafiche_cli_for.hpp"
#include "archive_objects/servizi/servizi_esterni.hpp"
#include "archive_objects/servizi/variazioni_cli_for.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/uniarc01/anagrafiche_clienti_fornitori.hpp"
#include "platform/descriptors/uniarc01/clienti_fornitori.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

namespace u = pds::uniarc01;

constexpr int32_t AZIENDA = 12;
constexpr int32_t SENZA_VARIAZIONI = 13;  // has master data, no archive of their variations

class VariazioniCliFor : public ::testing::Test {
  protected:
    void SetUp() override {
        isam::scriviElencoErrori(radice.programmi() + "/etc/errori.lst");
        testing::creaArchivio(u::cfana::anagrafiche, cartella(AZIENDA) + "/CFAna");
        testing::creaArchivio(u::cfana::variazioni, cartella(AZIENDA) + "/CFAnaV");
        testing::creaArchivio(u::cfana::anagrafiche, cartella(SENZA_VARIAZIONI) + "/CFAna");
        ServiziContabili servizi;
        installaAllineamentoVariazioni(servizi);
        impostaServiziContabili(servizi);
        // ROSSI lived in Via Appia Nuova from 1/3/2024.
        cUniBusCFANA v;
        v.ImpostaCodiceAzienda(AZIENDA);
        v.ImpostaVariazioni(true);
        ASSERT_GE(v.OpenArchivioV(3, 1, 0), 0);
        v.SetDefault(1, true);
        v.SetKeyV0("C", 1, core::numeroGiorno(2024, 3, 1));
        v.ImpostaFldCognomeCF("ROSSI");
        v.ImpostaFldIndirizzoCF("VIA APPIA NUOVA 12");
        ASSERT_EQ(v.Save(2), 0);
    }
    void TearDown() override { impostaServiziContabili({}); }

    std::string cartella(int32_t azienda) const {
        return radice.dati() + "/Cont/000" + std::to_string(azienda);
    }
    // The master record of customer 1, saved with its variation date: its buffer.
    std::string anagrafica(int32_t azienda, const char* indirizzo, int32_t dataVariazione) {
        cUniBusCFANA a;
        a.ImpostaCodiceAzienda(azienda);
        EXPECT_GE(a.OpenArchivio(3, 1, 0), 0);
        a.SetKey0("C", 1);
        if (a.Read() != 0) {
            a.SetDefault(1, true);
            a.ImpostaFldCodiceCF(1);
        }
        a.ImpostaFldCognomeCF("ROSSI");
        a.ImpostaFldIndirizzoCF(indirizzo);
        a.ImpostaFldDataVariazione(dataVariazione);
        EXPECT_EQ(a.Save(1), 0);
        return a.Buffer();
    }
    long numeroRecord(const std::string& percorso) {
        const int fd = isam::isamoo(percorso.c_str(), 'r', 'm');
        const long n = fd < 0 ? -1 : isam::get_numrecords(fd);
        if (fd >= 0) isam::isamcl(fd);
        return n;
    }
    // The address of the customer's variation in force on a day; empty when none is.
    std::string indirizzoAl(int32_t giorno) {
        cUniBusCFANA v;
        v.ImpostaCodiceAzienda(AZIENDA);
        v.ImpostaVariazioni(true);
        return v.CFV_FindVariazione(1, 1, giorno) == 0 ? v.FldIndirizzoCF() : std::string();
    }
    testing::RadiceTemporanea radice;
};

TEST_F(VariazioniCliFor, LaVariazioneDelGiornoPrendeIDatiDellAnagraficaELeAltreRestano) {
    const int32_t trasloco = core::numeroGiorno(2024, 6, 15);
    cUniBusCFANA v;
    v.ImpostaCodiceAzienda(AZIENDA);
    v.ImpostaVariazioni(true);
    // The first alignment adds the variation of 15/6/2024.
    EXPECT_EQ(v.CFV_AllineaVariazioni(anagrafica(AZIENDA, "VIA TUSCOLANA 100", trasloco)), 0);
    EXPECT_EQ(v.Error()->ErrorCount(), 0);
    EXPECT_TRUE(v.IsArchivioClosed());
    EXPECT_EQ(numeroRecord(cartella(AZIENDA) + "/CFAnaV"), 2);
    EXPECT_EQ(indirizzoAl(trasloco), "VIA TUSCOLANA 100");
    // The day before, the older variation is the one in force; before it, none.
    EXPECT_EQ(indirizzoAl(core::numeroGiorno(2024, 6, 14)), "VIA APPIA NUOVA 12");
    EXPECT_EQ(indirizzoAl(core::numeroGiorno(2024, 2, 29)), "");

    // A correction of the same day rewrites that variation, and only it.
    EXPECT_EQ(v.CFV_AllineaVariazioni(anagrafica(AZIENDA, "VIA TUSCOLANA 102", trasloco)), 0);
    EXPECT_EQ(numeroRecord(cartella(AZIENDA) + "/CFAnaV"), 2);
    EXPECT_EQ(indirizzoAl(core::numeroGiorno(2024, 7, 1)), "VIA TUSCOLANA 102");
    EXPECT_EQ(indirizzoAl(core::numeroGiorno(2024, 4, 30)), "VIA APPIA NUOVA 12");
    // The master data keep their one record.
    EXPECT_EQ(numeroRecord(cartella(AZIENDA) + "/CFAna"), 1);

    // Without a variation date the subject has no dated version: nothing is written.
    EXPECT_EQ(v.CFV_AllineaVariazioni(anagrafica(AZIENDA, "VIA TUSCOLANA 104", 0)), 1);
    EXPECT_EQ(numeroRecord(cartella(AZIENDA) + "/CFAnaV"), 2);
    EXPECT_EQ(v.Error()->ErrorCount(), 0);
}

TEST_F(VariazioniCliFor, LOggettoDelleAnagraficheAllineaLeVariazioniDellaSuaDitta) {
    const std::string buffer =
        anagrafica(AZIENDA, "VIA TUSCOLANA 100", core::numeroGiorno(2024, 6, 15));
    cUniBusCFANA a;
    a.ImpostaCodiceAzienda(AZIENDA);
    ASSERT_GE(a.OpenArchivio(3, 1, 1), 0);
    EXPECT_EQ(a.CFV_AllineaVariazioni(buffer), 0);
    EXPECT_EQ(a.Error()->ErrorCount(), 0);
    // Its own archive stays open on its key.
    EXPECT_FALSE(a.IsArchivioClosed());
    EXPECT_EQ(a.Archivio()->IndexKey(), 1);
    a.CloseArchivio();
    EXPECT_EQ(indirizzoAl(core::numeroGiorno(2024, 12, 31)), "VIA TUSCOLANA 100");
    EXPECT_EQ(numeroRecord(cartella(AZIENDA) + "/CFAna"), 1);
}

TEST_F(VariazioniCliFor, UnAllineamentoImpossibileDiceIlSuoMotivo) {
    testing::creaArchivio(u::ape::clienti, cartella(AZIENDA) + "/Ape");
    const int32_t giorno = core::numeroGiorno(2024, 6, 15);
    const int ape = isam::isamoo((cartella(AZIENDA) + "/Ape").c_str(), 'u', 'm');
    ASSERT_GE(ape, 0);
    struct Caso {
        int32_t azienda;
        bool variazioni;
        std::string record;
        int32_t fd;
        std::string motivo;
    };
    std::string senzaTipo = anagrafica(AZIENDA, "VIA TUSCOLANA 100", giorno);
    senzaTipo[0] = ' ';
    const Caso casi[] = {
        {AZIENDA, true, senzaTipo, -1,
         "Il record passato non e' l'anagrafica di un cliente o di un fornitore (tipo \"\"): "
         "nessuna variazione allineata."},
        {AZIENDA, true, anagrafica(AZIENDA, "VIA TUSCOLANA 100", giorno), ape,
         "L'archivio passato non e' quello delle variazioni dei clienti e fornitori della ditta "
         "12: nessuna variazione allineata."},
        {SENZA_VARIAZIONI, false, anagrafica(SENZA_VARIAZIONI, "VIA TUSCOLANA 100", giorno), -1,
         "L'archivio delle variazioni dei clienti e fornitori della ditta 13 non si apre (errore "
         "2"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.motivo);
        cUniBusCFANA o;
        o.ImpostaCodiceAzienda(c.azienda);
        o.ImpostaVariazioni(c.variazioni);
        if (!c.variazioni) {
            ASSERT_GE(o.OpenArchivio(3, 1, 0), 0);
        }
        EXPECT_EQ(o.CFV_AllineaVariazioni(c.record, c.fd), -1);
        ASSERT_EQ(o.Error()->ErrorCount(), 1);
        EXPECT_EQ(o.Error()->Voci()[0].numero, 1001);
        EXPECT_EQ(o.Error()->Voci()[0].descrizione.substr(0, c.motivo.size()), c.motivo);
    }
    isam::isamcl(ape);
    // Nothing was written anywhere.
    EXPECT_EQ(numeroRecord(cartella(AZIENDA) + "/CFAnaV"), 1);
    EXPECT_EQ(numeroRecord(cartella(AZIENDA) + "/Ape"), 0);
}

TEST(VariazioniCliForInstallate, IServiziDelleClassiAllineanoLeVariazioni) {
    testing::RadiceTemporanea radice;
    impostaServiziContabili({});
    installaServiziEsterni();
    EXPECT_TRUE(serviziContabili().WfnAllineaDatiVariazioni);
    impostaServiziContabili({});
}

}  // namespace
}  // namespace kal::archivi
