// Save, deletion and temporary deletion of a payslip: the deletion removes every record of the
// payslip's key (payslip, companions, work archives) and nothing of the other payslips; a
// declined confirmation changes nothing; the save registers a new payslip and tells the caller.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/copia_variazione.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/interfaccia/cancella_busta.hpp"
#include "payslip_engine/interfaccia/registra_busta.hpp"
#include "payslip_engine/interfaccia/salva_busta.hpp"
#include "payslip_engine/interfaccia/uscita_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "payslip_engine/tests/libro_ferie_prova.hpp"
#include "platform/descriptors/home/chiave_lavoro_busta.hpp"
#include "platform/descriptors/home/varbu.hpp"
#include "platform/descriptors/modelli.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busanfp.hpp"
#include "platform/descriptors/pag/buscommit.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustece.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/prestiti.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/archivi_lavoro_busta.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using prova::copiaChiave;

namespace bu = pds::buste;
namespace fs = std::filesystem;
using base::GenereMessaggio;

const std::string CARTELLA = "/usr/pag/0003/";

struct Archivio {
    const char* nome;
    const pds::Tracciato* tracciato;
    char lettera;
};
const Archivio ARCHIVI[] = {{"buste", &bu::tracciato, 'B'},
                            {"cbuste", &pds::cbuste::tracciato, 'C'},
                            {"abuste", &pds::abuste::tracciato, 'D'},
                            {"abuste", &pds::abuste::tracciato, 'E'},
                            {"rbuste", &pds::rbuste::tracciato, 'R'},
                            {"sbuste", &pds::sbuste::tracciato, 'S'},
                            {"bustece", &pds::bustece::tracciato, 'F'}};

class SalvaBusta : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* t = std::getenv("TMPDIR");
        tmp_ = t != nullptr ? t : "";
        temp_ = radice_.cartella() + "/temp";
        fs::create_directories(temp_);
        setenv("TMPDIR", temp_.c_str(), 1);
        // The engine keeps its TEMP work archives in a folder of the process inside TMPDIR.
        temp_ = labor::fnCartellaTemporaneaLavoro();
        temp_.pop_back();
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0003"));
        env::impostaImpostazione("HOME", radice_.home());
        for (const char* a :
             {"buste", "cbuste", "abuste", "rbuste", "sbuste", "bustece", "buscausa", "busanfp",
              "busres30", "evcigbs", "feper", "infor", "buscommit", "evcig", "prestiti", "cigsol"})
            testing::creaArchivio(a, CARTELLA + a);
        for (const char* a : {"buscausa", "busanfp", "busres30", "cigsol", "evcigbs"})
            testing::creaArchivio(a, temp_ + "/" + a);
        for (const char* a : {"tabqu", "calenda", "causa", "orari"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 3);
        std::strcpy(ctx_->codiceDittaTesto, "   3");
        std::memcpy(ctx_->codiceProgramma, "pagbus02", 8);
        ctx_->recordRBuste = rbuste_.data();
        ctx_->datiSBuste = sbuste_.data();
        ctx_->datiBusteCE = bustece_.data();
    }
    void TearDown() override {
        if (tmp_.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", tmp_.c_str(), 1);
        env::impostaCartellaCorrente("");
        env::impostaImpostazione("HOME", "");
    }
    // A record of payslip `numero` (employee 12, March 2024, base).
    static std::string record(const Archivio& a, int numero, int mese = 3) {
        pds::Record r(*a.tracciato);
        pds::setLettera(r.dati(), pds::chiave_lavoro_busta::KLB_LETTERA, a.lettera);
        pds::setIntero(r.dati(), pds::chiave_lavoro_busta::KLB_ANNO, 2024);
        pds::setIntero(r.dati(), pds::chiave_lavoro_busta::KLB_DIPENDENTE, 12);
        pds::setIntero(r.dati(), pds::chiave_lavoro_busta::KLB_MESE, mese);
        pds::setLettera(r.dati(), pds::chiave_lavoro_busta::KLB_GENERE, 'B');
        pds::setIntero(r.dati(), pds::chiave_lavoro_busta::KLB_NUMERO, numero);
        return r.immagine();
    }
    // The month's commit record of employee 12's payslip `numero` (March 2024, base).
    static std::string commit(int mese, int numero = 0) {
        pds::Record r(pds::buscommit::tracciato);
        r.setTesto(pds::buscommit::BC_TIPO, "C");
        r.setIntero(pds::buscommit::BC_ANNO, 2024);
        r.setIntero(pds::buscommit::BC_DIPENDENTE, 12);
        r.setIntero(pds::buscommit::BC_MESE, mese);
        r.setTesto(pds::buscommit::BC_GENERE, "B");
        r.setIntero(pds::buscommit::BC_NUMERO, numero);
        return r.immagine();
    }
    static bool commitPresente(int mese) {
        isam::ArchivioAperto f(CARTELLA + "buscommit", 'r', 'm');
        std::string r = commit(mese);
        return f.leggiEsatto(std::span<char>(r.data(), r.size())) == 0;
    }
    static bool presente(const Archivio& a, int numero, int mese = 3) {
        return !memorizzata(a, numero, mese).empty();
    }
    // The stored record of payslip `numero` in the archive; empty when it is not stored.
    static std::string memorizzata(const Archivio& a, int numero, int mese = 3) {
        isam::ArchivioAperto f(CARTELLA + a.nome, 'r', 'm');
        std::string r = record(a, numero, mese);
        return f.leggiEsatto(std::span<char>(r.data(), r.size())) == 0 ? r : std::string();
    }
    static std::string anfp(int numero, int progressivo) {
        pds::Record r(pds::busanfp::tracciato);
        const std::string b = record(ARCHIVI[0], numero);
        sbChiaveBusta(b.data(), r.dati(), 'B');
        r.setIntero(pds::busanfp::BA_ANNO_PERIODO, progressivo);
        return r.immagine();
    }
    static int anfpDi(int numero) {
        isam::ArchivioAperto f(CARTELLA + "busanfp", 'r', 'm');
        std::vector<char> r(static_cast<std::size_t>(f.lunghezzaRecord()), 0);
        int n = 0;
        for (int rc = f.leggiPrimo(r); rc == 0; rc = f.leggiSuccessivo(r))
            if (pds::intero(r.data(), pds::chiave_lavoro_busta::KLB_NUMERO) == numero) ++n;
        return n;
    }
    // The loan instalment of payslip `numero` (March 2024, base) on loan 1.
    static std::string rata(int numero) {
        namespace pr = pds::prestiti;
        pds::Record r(pr::tracciato);
        r.setIntero(pr::PR_ANNO, 2024);
        r.setIntero(pr::PR_DIPENDENTE, 12);
        r.setIntero(pr::PR_MESE, 3);
        r.setTesto(pr::PR_GENERE, "B");
        r.setIntero(pr::PR_NUMERO_BUSTA, numero);
        r.setIntero(pr::PR_NUMERO, 1);
        return r.immagine();
    }
    static bool rataPresente(int numero) {
        isam::ArchivioAperto f(CARTELLA + "prestiti", 'r', 'm');
        std::string r = rata(numero);
        return f.leggiEsatto(std::span<char>(r.data(), r.size())) == 0;
    }
    // The payslip numbers the first two slots of each kind's opening row name ('-' unlinked).
    static std::string collegamentiFeper() { return prova::collegamentiFerie(CARTELLA + "feper"); }
    // Payslips 0 and 1 stored with all their companions, arrears and loan instalments, each kind
    // of the ledger linked to both (January's opening row); the context on `numero`.
    void dueBuste(int numero) {
        namespace fp = pds::feper;
        for (int n : {0, 1}) {
            for (const Archivio& a : ARCHIVI)
                ASSERT_EQ(testing::aggiungiRecord(CARTELLA + a.nome, record(a, n)), 0);
            ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "busanfp", anfp(n, 1)), 0);
            ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "busanfp", anfp(n, 2)), 0);
            ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "prestiti", rata(n)), 0);
        }
        prova::righeAperturaCollegate(CARTELLA + "feper", 0, 1);
        const std::string b = record(ARCHIVI[0], numero);
        std::memcpy(ctx_.busta(), b.data(), b.size());
    }

    testing::RadiceTemporanea radice_;
    std::string tmp_, temp_;
    prova::Contesto ctx_;
    std::vector<char> rbuste_ = std::vector<char>(host::DIMENSIONE_RBUSTE, 0);
    std::vector<char> sbuste_ = std::vector<char>(host::DIMENSIONE_SBUSTE, 0);
    std::vector<char> bustece_ = std::vector<char>(host::DIMENSIONE_BUSTECE, 0);
    std::vector<char> host_ = std::vector<char>(host::DIMENSIONE, 0);
};

TEST_F(SalvaBusta, LaCancellazioneTogliePropriTuttiIRecordDellaChiaveENientAltro) {
    dueBuste(1);
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    prompt.atteso(GenereMessaggio::Domanda, "Conferma cancellazione?", 0);
    ASSERT_EQ(fnCancellaBustaContesto(ctx_.get(), host_.data()), -1);
    EXPECT_TRUE(prompt.esaurito());
    for (const Archivio& a : ARCHIVI) {
        SCOPED_TRACE(std::string(a.nome) + " " + a.lettera);
        EXPECT_FALSE(presente(a, 1));
        EXPECT_TRUE(presente(a, 0));
    }
    EXPECT_EQ(anfpDi(1), 0);
    EXPECT_EQ(anfpDi(0), 2);
    // The ledger's links to the deleted payslip and its loan instalments go with it.
    EXPECT_EQ(collegamentiFeper(), "A0- F0- P0- ");
    EXPECT_FALSE(rataPresente(1));
    EXPECT_TRUE(rataPresente(0));
}

// An opened payslip deleted: the hours and amounts of its wage-supplement and solidarity items,
// as its variation copy holds them, come off their events, and its attendance sheet goes on the
// user's yes (another employee's stays).
TEST_F(SalvaBusta, LaCancellazioneTogliLaBustaApertaDaiSuoiEventiEDalFoglioPresenze) {
    namespace cb = pds::cbuste;
    namespace ec = pds::evcig;
    namespace eb = pds::evcigbs;
    namespace rb = pds::rbuste;
    namespace rp = pds::ripres;
    constexpr int CIGOR = 1400;
    constexpr int SOLID1 = 1410;
    constexpr int EVENTO_CIG = 7;
    constexpr int EVENTO_SOLIDARIETA = 8;
    dueBuste(1);
    ctx_->modoCalcolo = 1;
    ctx_->annoRiferimento = 2024;
    ctx_->meseRiferimento = 3;
    pds::setIntero(ctx_.busta(), bu::BU_POSIZIONE_INPS, 1);
    prova::scriviDefinizioni(
        {prova::definizione(CIGOR, "CIGOR "), prova::definizione(SOLID1, "SOLID1")});
    // The events as the payslip's save left them, with its 40 hours of each item.
    for (int evento : {EVENTO_CIG, EVENTO_SOLIDARIETA}) {
        pds::Record e(ec::tracciato);
        e.setIntero(ec::EC_ANNO, 2024);
        e.setIntero(ec::EC_MESE, 3);
        e.setIntero(ec::EC_POSIZIONE, 1);
        e.setIntero(ec::EC_EVENTO, evento);
        e.setIntero(ec::EC_TIPO, 1);
        e.setDec(ec::EC_IMPORTO, testing::dec("40"));
        e.setDec(ec::EC_IMPORTO_BUSTE, testing::dec("331.64"));
        ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "evcig", e.immagine()), 0);
    }
    testing::creaArchivio("evcigdip", CARTELLA + "evcigdip");
    std::vector<char> legame(DIMENSIONE_RECORD, '\0');
    sbChiaveEvCigBs(ctx_.busta(), legame.data());
    pds::setIntero(legame.data(), eb::EB_TIPO_CIG, 1);
    pds::setIntero(legame.data(), eb::EB_PROGRESSIVO, 1);
    pds::setIntero(legame.data(), eb::EB_EVENTO, EVENTO_CIG);
    pds::setIntero(legame.data(), eb::EB_CAUSALE, CIGOR);
    ASSERT_EQ(fnScriviRecordEvCigBs((CARTELLA + "evcigbs").c_str(), legame.data()), 0);
    // The variation copy: the two items and the RBuste slot of the solidarity event.
    {
        ASSERT_EQ(pds::generaModello(radice_.dati(), pds::varbu::tracciato), 0);
        ASSERT_EQ(fnCreaArchivioVarbu(), 0);
        pds::Record voci(cb::tracciato);
        copiaChiave(voci.dati(), ctx_.busta(), 'C');
        for (int i : {0, 1}) {
            voci.setIntero(cb::CB_CODICE, i == 0 ? CIGOR : SOLID1, i);
            voci.setDec(cb::CB_QUANTITA, testing::dec("40"), i);
            voci.setDec(cb::CB_IMPORTO, testing::dec("331.64"), i);
        }
        pds::Record r(rb::tracciato);
        r.setIntero(rb::RB_CAUSALE_FONDO, SOLID1, 0);
        r.setIntero(rb::RB_EVENTO_FONDO, EVENTO_SOLIDARIETA, 0);
        isam::ArchivioAperto varbu(fnPercorsoVarbu(), 'u', 'm');
        ASSERT_TRUE(varbu);
        for (const auto& [lettera, dati] :
             {std::pair<char, const char*>{'C', voci.dati()}, {'R', r.dati()}}) {
            std::vector<char> immagine = fnRecordVarbu(lettera, ctx_.busta(), dati, 2048);
            immagine.resize(static_cast<std::size_t>(varbu.lunghezzaRecord()), '\0');
            ASSERT_EQ(varbu.aggiungi(std::span<const char>(immagine.data(), immagine.size())), 0);
        }
    }
    // The attendance sheets of March of employees 12 and 13, in a company that keeps them.
    pds::setLettera(ctx_->recordDitta, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, 'S');
    testing::creaArchivio("pres", CARTELLA + "pres");
    testing::creaArchivio("ripres", CARTELLA + "ripres");
    for (int dipendente : {12, 13}) {
        for (int g = 1; g <= 31; ++g)
            ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "pres",
                                              prova::giornoFoglio(dipendente, 2024, 3, g)),
                      0);
        pds::Record sommario(rp::tracciato);
        sommario.setTesto(rp::RP_TIPO, "R");
        sommario.setIntero(rp::RP_ANNO, 2024);
        sommario.setIntero(rp::RP_MESE, 3);
        sommario.setIntero(rp::RP_DIPENDENTE, dipendente);
        ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "ripres", sommario.immagine()), 0);
    }
    auto conta = [](const std::string& archivio) {
        isam::ArchivioAperto a(CARTELLA + archivio, 'r', 'm');
        std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
        int n = 0;
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            ++n;
        return n;
    };
    auto figure = [](int evento) {
        isam::ArchivioAperto a(CARTELLA + "evcig", 'r', 'm');
        std::vector<char> e(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        pds::setIntero(e.data(), ec::EC_ANNO, 2024);
        pds::setIntero(e.data(), ec::EC_MESE, 3);
        pds::setIntero(e.data(), ec::EC_POSIZIONE, 1);
        pds::setIntero(e.data(), ec::EC_EVENTO, evento);
        if (a.leggiEsatto(e) != 0) return std::string("?");
        return pds::dec(e.data(), ec::EC_IMPORTO).testo(2) + " " +
               pds::dec(e.data(), ec::EC_IMPORTO_BUSTE).testo(2);
    };

    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    prompt.atteso(GenereMessaggio::Domanda, "Conferma cancellazione?", 0);
    prompt.atteso(GenereMessaggio::Domanda, "Si vuole cancellare anche il foglio presenza", 0);
    ASSERT_EQ(fnCancellaBustaContesto(ctx_.get(), host_.data()), -1);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(figure(EVENTO_CIG), "0.00 0.00");
    EXPECT_EQ(figure(EVENTO_SOLIDARIETA), "0.00 0.00");
    EXPECT_EQ(conta("pres"), 31);
    EXPECT_EQ(conta("ripres"), 1);
}

TEST_F(SalvaBusta, UnaCancellazioneNonConfermataNonToccaNulla) {
    dueBuste(0);
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Domanda, "Conferma cancellazione?", 1);
        EXPECT_EQ(fnCancellaBustaContesto(ctx_.get(), host_.data()), 0);
    }
    for (const Archivio& a : ARCHIVI)
        EXPECT_TRUE(presente(a, 0)) << a.nome << " " << a.lettera;
    EXPECT_EQ(anfpDi(0), 2);
    EXPECT_EQ(collegamentiFeper(), "A01 F01 P01 ");
    EXPECT_TRUE(rataPresente(0));
}

// A companion archive that cannot be opened stops the deletion before the first record goes.
TEST_F(SalvaBusta, UnArchivioCompagnoMancanteNonLasciaLaBustaAMeta) {
    dueBuste(1);
    for (const char* estensione : {".dat", ".idx"})
        fs::remove(env::percorsoReale(CARTELLA + "rbuste" + estensione));
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: rbuste");
    EXPECT_EQ(fnCancellaBustaContesto(ctx_.get(), host_.data()), 0);
    EXPECT_TRUE(prompt.esaurito());
    for (const Archivio& a : ARCHIVI) {
        if (std::string(a.nome) == "rbuste") continue;
        EXPECT_TRUE(presente(a, 1)) << a.nome << " " << a.lettera;
    }
    EXPECT_EQ(anfpDi(1), 2);
    EXPECT_EQ(collegamentiFeper(), "A01 F01 P01 ");
    EXPECT_TRUE(rataPresente(1));
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: rbuste");
    EXPECT_EQ(fnCancellaBustaArchivio(ctx_.busta()), 1);
    EXPECT_TRUE(presente(ARCHIVI[0], 1));
}

TEST_F(SalvaBusta, LaBustaTemporaneaVaViaConISuoiCompagni) {
    dueBuste(0);
    std::memcpy(ctx_->tipoOperazione, "CANC", 4);
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    ASSERT_EQ(fnCancellaBustaTemporanea(ctx_.get()), 0);
    for (const Archivio& a : ARCHIVI) {
        if (a.lettera == 'F') continue;  // the building-fund record is not the temporary's
        EXPECT_FALSE(presente(a, 0)) << a.nome << " " << a.lettera;
        EXPECT_TRUE(presente(a, 1)) << a.nome << " " << a.lettera;
    }
    EXPECT_EQ(anfpDi(0), 0);
    EXPECT_EQ(anfpDi(1), 2);
    // A payslip no longer there is reported and fails.
    prompt.atteso(GenereMessaggio::Errore, "in lettura archivio(TEMPORANEO): buste");
    EXPECT_EQ(fnCancellaBustaTemporanea(ctx_.get()), 1);
}

TEST_F(SalvaBusta, IlSalvataggioDiUnaNuovaBustaLaRegistraELaSegnalaAlChiamante) {
    const std::string b = record(ARCHIVI[0], 0);
    std::memcpy(ctx_.busta(), b.data(), b.size());
    pds::setTesto(ctx_->anagraficaDipendente, pds::dip::DIP_COGNOME, "ROSSI");
    // The totals are rounded before the save, to the cent for a host in euro.
    struct Euro {
        int prima = valoriModulo().flagValuta;
        Euro() { valoriModulo().flagValuta = 1; }
        ~Euro() { valoriModulo().flagValuta = prima; }
    } euro;
    pds::setDec(ctx_.busta(), bu::BU_ANF_MENSILE, testing::dec("10.567"));
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    ASSERT_EQ(fnSalvaBustaPagaContesto(ctx_.get(), host_.data()), -1);
    for (const Archivio& a : ARCHIVI)
        EXPECT_TRUE(presente(a, 0)) << a.nome << " " << a.lettera;
    EXPECT_EQ(pds::dec(memorizzata(ARCHIVI[0], 0).data(), bu::BU_ANF_MENSILE),
              testing::dec("10.57"));
    EXPECT_TRUE(fs::exists(radice_.home() + "/DIPE.TMP"));
    // Saved again as a new payslip, the key now stored is refused.
    prompt.atteso(GenereMessaggio::Avviso, "registrata da un altro utente");
    EXPECT_EQ(fnSalvaBustaPagaContesto(ctx_.get(), host_.data()), 0);
}

// The deletion of a payslip that is not the month's main one settles the payslips before it: the
// one before is reopened (its superseded mark cleared) and, in the adjustment month, the payslip
// that carried the year-end adjustment hands it to the nearest earlier base payslip, which is
// marked recalculable and calculated again. These payslips have no master data, so that
// calculation stops (told) and the receiving payslip keeps its stored figures, marked
// recalculable (the calculation that goes through is the sample's, in the monthly run's tests).
// Other payslips' records stay byte for byte.
TEST_F(SalvaBusta, LaCancellazioneSistemaLeBustePrecedentiDelMese) {
    struct Caso {
        const char* nome;
        int mese;
        int meseConguaglio;  // the company's (0: December)
        std::vector<int> memorizzate;
        int cancellata;
        char conguaglio;  // the deleted payslip's tax-adjustment mark
        int ricevente;    // the payslip that receives the adjustment (-1 none)
        int riaperta;     // the payslip whose superseded mark is cleared (-1 none)
        bool commit;  // the month's commit record goes (the employee's last payslip of the month)
    };
    const Caso casi[] = {
        {"principale sola", 3, 0, {0}, 0, ' ', -1, -1, true},
        {"seconda di marzo", 3, 0, {0, 1, 2}, 2, ' ', -1, 1, false},
        {"prima di marzo", 3, 0, {0, 1}, 1, ' ', -1, 0, false},
        {"dicembre col conguaglio", 12, 0, {0, 1}, 1, 'C', 0, 0, false},
        {"dicembre senza la busta 2", 12, 0, {0, 1, 3}, 3, 'C', 1, 1, false},
        {"marzo mese del conguaglio", 3, 3, {0, 1}, 1, 'C', 0, 0, false},
        {"marzo fuori dal conguaglio", 3, 12, {0, 1}, 1, 'C', -1, 0, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case starts from empty payslip archives.
        for (const char* a :
             {"buste", "cbuste", "abuste", "rbuste", "sbuste", "bustece", "buscommit"}) {
            isam::rilasciaArchivio(env::percorsoReale(CARTELLA + a).c_str());
            testing::creaArchivio(a, CARTELLA + a);
        }
        // The employee's commit records of the payslip's month and of the month after.
        ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "buscommit", commit(c.mese)), 0);
        const int dopo = c.mese % 12 + 1;
        ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "buscommit", commit(dopo)), 0);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO, c.meseConguaglio);
        ctx_->modoHost = 1;
        for (int n : c.memorizzate) {
            for (const Archivio& a : ARCHIVI) {
                std::string r = record(a, n, c.mese);
                if (a.lettera == 'B') {
                    // Every earlier payslip is superseded by the one after it.
                    pds::setLettera(r.data(), bu::BU_NON_ATTIVO, n < c.cancellata ? 'S' : ' ');
                    pds::setLettera(r.data(), bu::BU_FLAG_CALCOLO, 'N');
                    if (n == c.cancellata)
                        pds::setLettera(r.data(), bu::BU_CONTRIBUTIVA, c.conguaglio);
                }
                ASSERT_EQ(testing::aggiungiRecord(CARTELLA + a.nome, r), 0);
            }
        }
        std::vector<std::string> prima;
        for (int n : c.memorizzate)
            prima.push_back(memorizzata(ARCHIVI[0], n, c.mese));
        const std::string b = memorizzata(ARCHIVI[0], c.cancellata, c.mese);
        std::memcpy(ctx_.busta(), b.data(), b.size());

        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        prompt.atteso(GenereMessaggio::Domanda, "Conferma cancellazione?", 0);
        if (c.ricevente >= 0) {
            prompt.atteso(GenereMessaggio::Avviso,
                          c.mese == 12 ? "il conguaglio fiscale ed il conguaglio previdenziale "
                                         "verranno effettuati sulla busta precedente"
                                       : "il conguaglio fiscale verr\xe0 effettuato sulla busta "
                                         "precedente");
            prompt.atteso(GenereMessaggio::Errore, "impossibile caricare la busta");
        }
        ASSERT_EQ(fnCancellaBustaContesto(ctx_.get(), host_.data()), -1);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(commitPresente(c.mese), !c.commit);
        EXPECT_TRUE(commitPresente(dopo));

        for (const Archivio& a : ARCHIVI)
            EXPECT_FALSE(presente(a, c.cancellata, c.mese)) << a.nome << " " << a.lettera;
        for (std::size_t i = 0; i < c.memorizzate.size(); ++i) {
            const int n = c.memorizzate[i];
            if (n == c.cancellata) continue;
            SCOPED_TRACE(n);
            std::string atteso = prima[i];
            if (n == c.riaperta) pds::setLettera(atteso.data(), bu::BU_NON_ATTIVO, ' ');
            if (n == c.ricevente) {
                pds::setLettera(atteso.data(), bu::BU_NON_ATTIVO, ' ');
                pds::setLettera(atteso.data(), bu::BU_FLAG_CALCOLO, 'S');
            }
            EXPECT_EQ(memorizzata(ARCHIVI[0], n, c.mese), atteso);
        }
    }
}

// Leaving a new payslip undoes what it wrote and reopens the payslip before it; a linked sickness
// statement goes only when the user confirms the exit.
TEST_F(SalvaBusta, LUscitaDaUnaNuovaBustaRiapreLaPrecedente) {
    dueBuste(0);
    std::string principale = memorizzata(ARCHIVI[0], 0);
    pds::setLettera(principale.data(), bu::BU_NON_ATTIVO, 'S');
    {
        isam::ArchivioAperto f(CARTELLA + "buste", 'u', 'm');
        ASSERT_EQ(f.riscrivi(principale), 0);
    }
    // The new payslip number 2 is not stored: the exit leaves the stored ones but the reopened
    // payslip 0 as they were.
    std::string nuova = record(ARCHIVI[0], 2);
    pds::setLettera(nuova.data(), bu::BU_MALATTIA, 'S');
    std::memcpy(ctx_.busta(), nuova.data(), nuova.size());
    ctx_->modoCalcolo = 0;
    ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "prestiti", rata(2)), 0);
    const std::string primaDellUscita = memorizzata(ARCHIVI[0], 1);
    {
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        prompt.atteso(GenereMessaggio::Domanda, "Confermando l'uscita verr\xe0 eliminato", 1);
        EXPECT_EQ(fnGestioneEscBusta(ctx_.get(), ctx_->altriDatiBusta, sbuste_.data(),
                                     bustece_.data(), 0, 0),
                  1);
        EXPECT_TRUE(prompt.esaurito());
    }
    EXPECT_TRUE(rataPresente(2));
    {
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        prompt.atteso(GenereMessaggio::Domanda, "Confermando l'uscita verr\xe0 eliminato", 0);
        EXPECT_EQ(fnGestioneEscBusta(ctx_.get(), ctx_->altriDatiBusta, sbuste_.data(),
                                     bustece_.data(), 0, 0),
                  0);
        EXPECT_TRUE(prompt.esaurito());
    }
    // The new payslip's loan instalments go; the stored payslips' stay.
    EXPECT_FALSE(rataPresente(2));
    EXPECT_TRUE(rataPresente(0));
    EXPECT_TRUE(rataPresente(1));
    pds::setLettera(principale.data(), bu::BU_NON_ATTIVO, ' ');
    EXPECT_EQ(memorizzata(ARCHIVI[0], 0), principale);
    EXPECT_EQ(memorizzata(ARCHIVI[0], 1), primaDellUscita);
    // The new payslip stays the context's.
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_NUMERO), 2);
}

// Leaving an opened payslip puts it and its companions back from the variation copy, byte for
// byte, whatever the variation changed in the archives.
TEST_F(SalvaBusta, LUscitaDaUnaBustaApertaLaRimetteComEra) {
    dueBuste(0);
    ctx_->modoCalcolo = 1;
    std::vector<std::string> prima;
    for (const Archivio& a : ARCHIVI)
        prima.push_back(memorizzata(a, 0));
    {
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        ASSERT_EQ(pds::generaModello(radice_.dati(), pds::varbu::tracciato), 0);
        ASSERT_EQ(fnCreaArchivioVarbu(), 0);
        ASSERT_EQ(fnSalvaCopiaBustaVarbu(ctx_.get(), ctx_.busta()), 0);
    }
    const std::string copiata = memorizzata(ARCHIVI[0], 0);
    // The variation rewrote the payslip and every companion.
    for (const Archivio& a : ARCHIVI) {
        std::string r = memorizzata(a, 0);
        r.back() = 'V';
        isam::ArchivioAperto f(CARTELLA + a.nome, 'u', 'm');
        ASSERT_EQ(f.riscrivi(r), 0) << a.nome;
    }
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    EXPECT_EQ(
        fnGestioneEscBusta(ctx_.get(), ctx_->altriDatiBusta, sbuste_.data(), bustece_.data(), 0, 0),
        0);
    for (std::size_t i = 0; i < std::size(ARCHIVI); ++i) {
        SCOPED_TRACE(std::string(ARCHIVI[i].nome) + " " + ARCHIVI[i].lettera);
        // The payslip's copy carries the adjustment kind the context had.
        EXPECT_EQ(memorizzata(ARCHIVI[i], 0), i == 0 ? copiata : prima[i]);
    }
}

}  // namespace
}  // namespace kal::payslip
