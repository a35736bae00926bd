// The UniEmens file run over a generated declaration of 100 workers (two companies of 50 with one
// INPS position each, every worker with his pay data and weeks of the month) through the shipped
// map: the file written is the one kept with the tests, byte for byte, and every worker is marked
// as sent. The kept file is what the run writes, and INPS's schema accepts it; any change of the
// file shows here. To renew it on purpose, copy the file the failing test leaves in its folder.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "filing_desk/file/c_invio_tele.hpp"
#include "filing_desk/tests/schema_uniemens.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/base/codici_fiscali.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/scrittore_report.hpp"
#include "platform/ui/wizard_procedura.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/generatore/archivi.hpp"
#include "tools/generatore/azienda.hpp"

namespace kal::desk {
namespace {

using testing::CostruttoreRecord;

constexpr int Aziende = 2;
constexpr int LavoratoriPerAzienda = 50;

class PromptMuto : public base::ServizioMessaggi {
  public:
    int mostra(const base::Messaggio&) override { return 0; }
};

class ReportMuto : public ui::PresentatoreReport {
  public:
    void mostra(const std::string&, const std::string&) override {}
};

std::string leggi(const std::filesystem::path& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class InvioFileGenerato : public ::testing::Test {
  protected:
    void SetUp() override {
        prova::assicuraApplicazioneQt();
        base::impostaServizioMessaggi(&prompt_);
        ui::impostaPresentatoreReport(&report_);
        for (const char* nome : {"atele", "ateldmag", "lavditte", "ced"})
            generatore::creaArchivio(std::string("/usr/lav/base/") + nome,
                                     *pds::trovaTracciato(nome));
        generatore::creaArchivio("/usr/base/cauinps", *pds::trovaTracciato("cauinps"));
        generatore::creaArchivio("/usr/base/unica", pds::unica::tracciato);
        // The sender, code 0, which the run's options leave unset.
        generatore::Azienda studio;
        studio.ragioneSociale = "STUDIO PROVA";
        studio.codiceFiscale = base::completaPartitaIva("0123456789");
        studio.responsabileInvio = base::completaCodiceFiscale("RSSMRA80A01H501");
        studio.mittente = 0;
        generatore::Scrittore("/usr/lav/base/ced").aggiungi(generatore::mittente(studio));
        std::ofstream elenco(contesto_.CartellaWizard() + "/ditte.lst");
        generatore::Scrittore atele("/usr/lav/base/atele");
        generatore::Scrittore lavditte("/usr/lav/base/lavditte");
        generatore::Scrittore unica("/usr/base/unica");
        for (int azienda = 1; azienda <= Aziende; ++azienda) {
            elenco << azienda << "\n";
            const std::string cartella = fmt::format("/usr/lav/{:04d}", azienda);
            for (const char* nome : {"mtele", "tele_p", "tele_r", "tele_rv", "tele_da", "tele_z2",
                                     "tele_s", "tele_cg"})
                generatore::creaArchivio(cartella + "/" + nome, *pds::trovaTracciato(nome));
            generatore::Azienda dati;
            dati.codice = azienda;
            dati.ragioneSociale = fmt::format("AZIENDA {}", azienda);
            dati.mittente = 0;
            lavditte.aggiungi(generatore::dittaLavoro(dati));
            unica.aggiungi(generatore::anagraficaUnica(
                azienda, generatore::partitaIvaAzienda(azienda), dati.ragioneSociale));
            atele.aggiungi(CostruttoreRecord("atele")
                               .testo("ATTR", "A")
                               .intero("ATANNO", 2024)
                               .intero("ATMESE", 3)
                               .intero("ATCODAZI", azienda)
                               .testo("ATMATRINPS", "1111111111")
                               .intero("ATDANUMLAV", LavoratoriPerAzienda)
                               // 40 full-time and 10 half-time: 45 full-time equivalents; the
                               // contributions 40 x 804.75 + 10 x 383.66 = 36,026.60.
                               .intero("ATDAFORAZI", 45)
                               .intero("ATDADATQUANUM", LavoratoriPerAzienda)
                               .decimale("ATDADATQUADEB", "36026.60")
                               .record());
            generatore::Scrittore mtele(cartella + "/mtele");
            generatore::Scrittore teleR(cartella + "/tele_r");
            for (int i = 0; i < LavoratoriPerAzienda; ++i) {
                // Commerce clerks on 2,150.00 a month, one in five part-time at 50 % on
                // 1,025.00, with the month's contributions at 37.43 %.
                const bool partTime = i % 5 == 4;
                const std::string cf = generatore::codiceFiscaleLavoratore(i);
                CostruttoreRecord lavoratore("mtele");
                lavoratore.testo("MTTR_PER", "DC")
                    .intero("MTANNO", 2024)
                    .intero("MTMESE", 3)
                    .testo("MTMATRINPS", "1111111111")
                    .testo("MTCFDIP", cf)
                    .intero("MTNUMELE", 1)
                    .testo("MTCOGN", fmt::format("COGNOME {}", i))
                    .testo("MTNOME", "NOME")
                    .testo("MT_TIPO_LAVORATORE", "2")
                    .testo("MTDQUAL2", partTime ? "P" : "F")
                    .testo("MTDTIPCON", "00")
                    .testo("MT_CONTRATTO", "C011");
                if (partTime) lavoratore.decimale("MTDPERCPT", "50");
                mtele.aggiungi(lavoratore.record());
                CostruttoreRecord paga("tele_r");
                paga.testo("TRTR_PER", "RC")
                    .intero("TRANNO", 2024)
                    .intero("TRMESE", 3)
                    .testo("TRMATRINPS", "1111111111")
                    .testo("TRCFDIP", cf)
                    .intero("TRNUMELE", 1)
                    .intero("TRDATRET", 1)
                    .intero("TRPROREC", 0)
                    .decimale("TRRIMPONIB_C", partTime ? "1025.00" : "2150.00")
                    .decimale("TR_CONTRIBUTO", partTime ? "383.66" : "804.75")
                    .decimale("TRRRETRTEOR", partTime ? "1025.00" : "2150.00")
                    .intero("TRRGGRETR", 26)
                    .intero("TRRGIOCON", 26);
                // Four hours a day on the 21 days from Monday to Friday, in hundredths.
                if (partTime) paga.decimale("TRRORECON", "8400");
                // The weeks of March 2024, 9 to 13, paid in full; one worker in ten off sick in
                // week 11, which is then paid in part.
                for (int settimana = 1; settimana <= 5; ++settimana) {
                    const bool malattia = i % 10 == 3 && settimana == 3;
                    paga.intero(fmt::format("TRPROSET{}", settimana), 8 + settimana)
                        .testo(fmt::format("TRTIPCOP{}", settimana), malattia ? "2" : "X");
                    if (malattia) paga.testo(fmt::format("TRCODEVE{}_1", settimana), "MA1");
                }
                teleR.aggiungi(paga.record());
            }
        }
        elenco.close();
        wizard_.FileAziende(2, "ditte.lst");
        pds_.ApriDescrittore("lavmente");
    }

    void TearDown() override {
        ui::impostaPresentatoreReport(nullptr);
        base::impostaServizioMessaggi(nullptr);
    }

    // The run of March 2024 over the listed companies; the saved file's path.
    std::string esegui() {
        auto opzioni = pds_.RecordVuoto(0);
        opzioni->Campo("TMPANNO")->ImpostaIntero(2024);
        opzioni->Campo("TMPMESE")->ImpostaIntero(3);
        opzioni->Campo("TMPALMES")->ImpostaIntero(3);
        opzioni->Campo("TMPTIPCE")->ImpostaValore("T");
        opzioni->Campo("TMPQUAL")->ImpostaValore("01");
        opzioni->Campo("TMPINTES")->ImpostaValore("S");
        opzioni->Campo("TMPPROAZ")->ImpostaValore("TT");
        cInvioTele invio;
        invio.ClsChildApp(&contesto_);
        invio.Pds(&pds_);
        invio.RecOpzioni(opzioni.get());
        invio.Wizard(&wizard_);
        invio.InvioTelematico();
        return invio.FileSalvato();
    }

    // The workers of a company whose sent flag is set, each read by his key.
    int inviati(int azienda) {
        toolbox::AISArchivio arc;
        if (!arc.OpenTable(fmt::format("/usr/lav/{:04d}/mtele", azienda), 1, 1)) return -1;
        auto r = pds_.RecordVuoto(4);
        int segnati = 0;
        for (int i = 0; i < LavoratoriPerAzienda; ++i) {
            r->Svuota();
            r->ImpostaNumeroArchivio(arc.NumeroArchivio());
            r->Campo("MTTR_PER")->ImpostaValore("DC");
            r->Campo("MTANNO")->ImpostaIntero(2024);
            r->Campo("MTMESE")->ImpostaIntero(3);
            r->Campo("MTMATRINPS")->ImpostaValore("1111111111");
            r->Campo("MTCFDIP")->ImpostaValore(generatore::codiceFiscaleLavoratore(i));
            r->Campo("MTNUMELE")->ImpostaIntero(1);
            if (r->Refresh() == 0 && r->Campo("MTINVIATO")->Valore() == "S") ++segnati;
        }
        return segnati;
    }

    testing::RadiceTemporanea radice_{true};
    PromptMuto prompt_;
    ReportMuto report_;
    shell::ClsClientApplication contesto_;
    toolbox::PdsDescrittore pds_;
    ui::WizardProcedura wizard_;
};

TEST_F(InvioFileGenerato, FileUgualeAQuelloConservatoELavoratoriSegnati) {
    const std::string file = esegui();
    ASSERT_FALSE(file.empty());
    const std::filesystem::path atteso =
        prova::origineSorgenti() / "filing_desk/tests/attesi/uniemens_generato_100.xml";
    const std::string scritto = leggi(file);
    const std::string conservato = leggi(atteso);
    ASSERT_FALSE(conservato.empty()) << atteso;
    if (scritto != conservato) {
        // The file written stays in the folder the test runs in, to compare.
        const auto copia = std::filesystem::current_path() / "uniemens_generato_100.xml";
        std::filesystem::copy_file(file, copia,
                                   std::filesystem::copy_options::overwrite_existing);
        std::size_t primo = 0;
        while (primo < scritto.size() && primo < conservato.size() &&
               scritto[primo] == conservato[primo])
            ++primo;
        FAIL() << "il file scritto (" << copia << ", " << scritto.size()
               << " byte) differisce da " << atteso << " (" << conservato.size()
               << " byte) dal byte " << primo;
    }
    for (int azienda = 1; azienda <= Aziende; ++azienda)
        EXPECT_EQ(inviati(azienda), LavoratoriPerAzienda) << "azienda " << azienda;
}

// The kept file passes INPS's schema, so that a wrong kept file cannot hide a fault of the run.
TEST(FileUniemensConservato, PassaLoSchema) {
    prova::filePassaLoSchemaUniemens(
        (prova::origineSorgenti() / "filing_desk/tests/attesi/uniemens_generato_100.xml").string());
}

}  // namespace
}  // namespace kal::desk
