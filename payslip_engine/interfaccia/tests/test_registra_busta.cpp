// Registration of a payslip: the payslip, its pay items, its companion records and the earlier
// payslips of the month; refusals; a companion that cannot be opened or written leaves the stored
// payslip as it was; the final registration carries the work archives from TEMP to the company.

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
#include "payslip_engine/interfaccia/registra_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "payslip_engine/tests/libro_ferie_prova.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/home/chiave_lavoro_busta.hpp"
#include "platform/descriptors/home/varbu.hpp"
#include "platform/descriptors/modelli.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busanfp.hpp"
#include "platform/descriptors/pag/busres30.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustece.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/cigsol.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/archivi_lavoro_busta.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/lettura_archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using prova::copiaChiave;

namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace fp = pds::feper;
namespace fs = std::filesystem;
using base::GenereMessaggio;

constexpr int AZIENDA = 3;
const std::string CARTELLA = "/usr/pag/0003/";

class RegistraBusta : public ::testing::Test {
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
        for (const char* a : {"buste", "cbuste", "abuste", "rbuste", "sbuste", "bustece",
                              "buscausa", "feper", "evcig", "evcigbs", "evcigdip"})
            testing::creaArchivio(a, CARTELLA + a);
        testing::creaArchivio("buscausa", temp_ + "/buscausa");
        for (const char* a : {"tabqu", "calenda", "causa", "orari"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, AZIENDA);
        std::strcpy(ctx_->codiceDittaTesto, "   3");
        std::memset(ctx_->uscita1356, ' ', sizeof ctx_->uscita1356);
        std::memcpy(ctx_->codiceProgramma, "pagbus02", 8);
        ctx_->recordRBuste = rbuste_.data();
        ctx_->datiSBuste = sbuste_.data();
        ctx_->datiBusteCE = bustece_.data();
        ctx_->modoCalcolo = 0;
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        if (tmp_.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", tmp_.c_str(), 1);
        env::impostaCartellaCorrente("");
    }

    // A stored payslip of employee 12, March 2024, by kind and number.
    static pds::Record busta(char genere, int numero, char stato = 'S') {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2024);
        b.setIntero(bu::BU_DIPENDENTE, 12);
        b.setIntero(bu::BU_MESE, 3);
        b.setTesto(bu::BU_GENERE, std::string(1, genere));
        b.setIntero(bu::BU_NUMERO, numero);
        b.setTesto(bu::BU_FLAG_CALCOLO, std::string(1, stato));
        return b;
    }
    void metti(const pds::Record& b) {
        ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "buste", b.immagine()), 0);
    }
    void inContesto(const pds::Record& b) {
        std::memcpy(ctx_.busta(), b.dati(), static_cast<std::size_t>(b.lunghezza()));
    }
    // The stored record of the archive with the key of `chiave` (letter at 0); empty when missing.
    static std::string letto(const std::string& archivio, char lettera, const pds::Record& chiave) {
        isam::ArchivioAperto a(CARTELLA + archivio, 'r', 'm');
        std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
        copiaChiave(r.data(), chiave.dati(), lettera);
        if (a.leggiEsatto(r) != 0) return {};
        return std::string(r.begin(), r.end());
    }
    // The variation copy an opened payslip keeps of its stored version: its pay items (none) and
    // its RBuste record.
    void copiaVariazione() {
        ASSERT_EQ(pds::generaModello(radice_.dati(), pds::varbu::tracciato), 0);
        ASSERT_EQ(fnCreaArchivioVarbu(), 0);
        isam::ArchivioAperto varbu(fnPercorsoVarbu(), 'u', 'm');
        ASSERT_TRUE(varbu);
        const std::vector<char> vuoto(2048, '\0');
        for (char lettera : {'C', 'R'}) {
            std::vector<char> r = fnRecordVarbu(lettera, ctx_.busta(), vuoto.data(), 2048);
            r.resize(static_cast<std::size_t>(varbu.lunghezzaRecord()), '\0');
            ASSERT_EQ(varbu.aggiungi(std::span<const char>(r.data(), r.size())), 0);
        }
    }
    static char stato(const pds::Record& chiave) {
        const std::string r = letto("buste", 'B', chiave);
        return r.empty() ? '?' : pds::lettera(r.data(), bu::BU_FLAG_CALCOLO);
    }
    // The opening row of each ledger kind (January 2024, employee 12), its first two slots linked
    // to the March payslips `primo` and `secondo`.
    static void libroCollegato(int primo, int secondo) {
        prova::righeAperturaCollegate(CARTELLA + "feper", primo, secondo);
    }
    // The payslip numbers the first two slots of each kind's opening row name ('-' unlinked).
    static std::string collegamenti() { return prova::collegamentiFerie(CARTELLA + "feper"); }

    testing::RadiceTemporanea radice_;
    std::string tmp_, temp_;
    prova::Contesto ctx_;
    std::vector<char> rbuste_ = std::vector<char>(host::DIMENSIONE_RBUSTE, 0);
    std::vector<char> sbuste_ = std::vector<char>(host::DIMENSIONE_SBUSTE, 0);
    std::vector<char> bustece_ = std::vector<char>(host::DIMENSIONE_BUSTECE, 0);
};

TEST_F(RegistraBusta, LaTerzaBustaDelMeseVaInArchivioConICompagniEMarcaLePrecedenti) {
    libroCollegato(1, 2);
    metti(busta('B', 0));
    metti(busta('B', 1));
    metti(busta('A', 0));
    const pds::Record nuova = busta('B', 2);
    inContesto(nuova);
    pds::setLettera(ctx_.busta(), bu::BU_MALATTIA, ' ');
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();

    ASSERT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, 0), 1);

    const std::string scritta = letto("buste", 'B', nuova);
    ASSERT_FALSE(scritta.empty());
    EXPECT_EQ(pds::lettera(scritta.data(), bu::BU_MARCA_REGISTRAZIONE), '1');
    EXPECT_EQ(pds::lettera(scritta.data(), bu::BU_MALATTIA), 'N');
    EXPECT_EQ(stato(nuova), 'S');
    EXPECT_EQ(stato(busta('B', 0)), 'N');
    EXPECT_EQ(stato(busta('B', 1)), 'N');
    EXPECT_EQ(stato(busta('A', 0)), 'S');  // another kind is left alone
    EXPECT_FALSE(letto("cbuste", 'C', nuova).empty());
    for (const auto& [archivio, lettera] : std::vector<std::pair<std::string, char>>{
             {"abuste", 'D'}, {"abuste", 'E'}, {"rbuste", 'R'}, {"sbuste", 'S'}, {"bustece", 'F'}})
        EXPECT_FALSE(letto(archivio, lettera, nuova).empty()) << archivio << " " << lettera;
    // Outside the month the ledger's residues fall due, the ledger of each kind keeps no link to
    // the registered payslip; the earlier payslip's links stay.
    EXPECT_EQ(collegamenti(), "A1- F1- P1- ");
}

// A further base payslip of the month recomputes the youth-guarantee incentive of the month's
// main payslip: 8,060.00 over twelve months, taken as it stands, is 671.67 in place of the stored
// 500.00, and the user is told.
// The batch calculation registers its payslip after the final recalculation (the operations of
// one payslip run it before handing the payslip back): a part-timer of 20 out of 40 hours is
// stored at 50 % with her part-time mark by the batch, while another program's registration
// stores the payslip as it is handed over.
TEST_F(RegistraBusta, LaBustaDelCalcoloCollettivoPassaPerIlRicalcoloFinale) {
    struct Caso {
        const char* programma;
        const char* percentuale;
        char marca;
    };
    for (const Caso& c : {Caso{"pagcalbu", "50.00", 'P'}, Caso{"pagbus02", "0.00", ' '}}) {
        SCOPED_TRACE(c.programma);
        SetUp();
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(pds::dip::tracciato, a);
        pds::setIntero(a, pds::dip::DIP_NUMERO, 12);
        pds::setLettera(a, pds::dip::DIP_FLAG_PART_TIME, 'S');
        pds::setDec(a, pds::dip::DIP_ORE_MENSILI_PROPRIE, testing::dec("20"));
        pds::setDec(a, pds::dip::DIP_ORE_TEMPO_PIENO, testing::dec("40"));
        const pds::Record nuova = busta('B', 0);
        inContesto(nuova);
        pds::setLettera(ctx_.busta(), bu::BU_PART_TIME, ' ');
        std::memcpy(ctx_->codiceProgramma, c.programma, 8);
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();

        ASSERT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, 0), 1);

        const std::string scritta = letto("buste", 'B', nuova);
        ASSERT_FALSE(scritta.empty());
        EXPECT_EQ(testing::importo(scritta.data(), bu::BU_PERCENTUALE_PART_TIME), c.percentuale);
        EXPECT_EQ(pds::lettera(scritta.data(), bu::BU_PART_TIME), c.marca);
        TearDown();
    }
}

TEST_F(RegistraBusta, UnaBustaUlterioreRicalcolaLIncentivoDellaPrincipale) {
    namespace da = pds::dipa;
    namespace cb = pds::cbuste;
    constexpr int GARGIO = 9351;
    valoriModulo().flagValuta = 1;
    for (const char* a : {"dip", "dipa"})
        testing::creaArchivio(a, CARTELLA + a);
    std::vector<char> anagrafica(2048, '\0'), supplementari(2048, '\0');
    pds::recordVuoto(pds::dip::tracciato, anagrafica.data());
    pds::recordVuoto(da::tracciato, supplementari.data());
    char* s = supplementari.data();
    pds::setLettera(s, da::DA_GARANZIA, 'S');
    pds::setIntero(s, da::DA_RATE_INCENTIVO_2016, 12);
    pds::setDec(s, da::DA_IMPORTO_INCENTIVO_2016, testing::dec("8060"));
    pds::setData(s, da::DA_INIZIO_GARANZIA, core::numeroGiorno(2024, 1, 1));
    pds::setData(s, da::DA_FINE_GARANZIA, core::numeroGiorno(2024, 12, 31));
    ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), 2024, 12,
                                                                labor::files::MODO_SCRIVI, 1),
              0);
    ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                  s, 2024, 12, labor::files::MODO_SCRIVI, 1),
              0);
    pds::Record definizione = prova::definizione(GARGIO, "GARGIO", '+', 'M');
    definizione.setTesto(pds::causa::CA_CODICE_DM10, "GAGI");
    prova::scriviDefinizioni({definizione});
    pds::Record causali(cb::tracciato);
    copiaChiave(causali.dati(), busta('B', 0).dati(), 'C');
    causali.setIntero(cb::CB_CODICE, GARGIO, 0);
    causali.setDec(cb::CB_IMPORTO, testing::dec("500"), 0);
    ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "cbuste", causali.immagine()), 0);
    metti(busta('B', 0));
    inContesto(busta('B', 1));
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    prompt.atteso(GenereMessaggio::Avviso, "cambiato il 50% del costo salariale");

    ASSERT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, 0), 1);

    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(stato(busta('B', 0)), 'N');
    const std::string memorizzate = letto("cbuste", 'C', busta('B', 0));
    ASSERT_FALSE(memorizzate.empty());
    EXPECT_EQ(pds::dec(memorizzate.data(), cb::CB_IMPORTO, 0).testo(2), "671.67");
}

TEST_F(RegistraBusta, UnaChiaveGiaRegistrataERifiutataSoloPerUnaNuovaBusta) {
    libroCollegato(0, 1);
    pds::Record memorizzata = busta('B', 0);
    memorizzata.setTesto(bu::BU_AGGIORNA_SCHEDA, "X");
    metti(memorizzata);
    inContesto(busta('B', 0));
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Avviso, "registrata da un altro utente");
        EXPECT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, 0), 0);
        EXPECT_TRUE(prompt.esaurito());
    }
    EXPECT_EQ(letto("buste", 'B', memorizzata), memorizzata.immagine());
    EXPECT_TRUE(letto("cbuste", 'C', memorizzata).empty());
    EXPECT_EQ(collegamenti(), "A01 F01 P01 ");

    // The same key in mode 3, in an opened payslip, or as the stored payslip rebuilt ("DIP",
    // which keeps the stored one until the rebuilt one is saved), is rewritten.
    struct Caso {
        int modoCalcolo;
        int modo;
        const char* tipo;
    };
    for (const Caso& c : {Caso{0, 3, "IMM"}, Caso{1, 0, "IMM"}, Caso{0, 0, "DIP"}}) {
        SCOPED_TRACE(c.tipo);
        const int modoCalcolo = c.modoCalcolo;
        const int modo = c.modo;
        std::memset(ctx_->tipoOperazione, 0, sizeof ctx_->tipoOperazione);
        std::memcpy(ctx_->tipoOperazione, c.tipo, std::strlen(c.tipo));
        {
            isam::ArchivioAperto buste(CARTELLA + "buste", 'u', 'm');
            ASSERT_EQ(buste.riscrivi(memorizzata.immagine()), 0);
        }
        ctx_->modoCalcolo = modoCalcolo;
        if (modoCalcolo == 1) copiaVariazione();
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        EXPECT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, modo), 1);
        EXPECT_EQ(pds::lettera(letto("buste", 'B', memorizzata).data(), bu::BU_AGGIORNA_SCHEDA),
                  ' ');
    }
}

// Registered again, the payslip's records found stored are rewritten where they stand and one
// missing since is added: each key holds one record, the last registration's.
TEST_F(RegistraBusta, UnaBustaRegistrataDiNuovoRiscriveIRecordEAggiungeQuelloMancante) {
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    const pds::Record chiave = busta('B', 0);
    inContesto(chiave);
    pds::setIntero(rbuste_.data(), pds::rbuste::RB_TABELLA_FONDO, 1);
    ASSERT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, 3), 1);
    {
        isam::ArchivioAperto sbuste(CARTELLA + "sbuste", 'u', 'm');
        const std::string memorizzato = letto("sbuste", 'S', chiave);
        ASSERT_FALSE(memorizzato.empty());
        ASSERT_EQ(sbuste.cancella(std::span<const char>(memorizzato.data(), memorizzato.size())),
                  0);
    }
    pds::setTesto(ctx_.busta(), bu::BU_AGGIORNA_SCHEDA, "Y");
    pds::setIntero(rbuste_.data(), pds::rbuste::RB_TABELLA_FONDO, 2);
    ASSERT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, 3), 1);

    const struct {
        const char* archivio;
        int record;
    } attesi[] = {{"buste", 1},  {"cbuste", 1}, {"abuste", 2},
                  {"rbuste", 1}, {"sbuste", 1}, {"bustece", 1}};
    for (const auto& a : attesi)
        EXPECT_EQ(testing::contaRecord(CARTELLA + a.archivio), a.record) << a.archivio;
    EXPECT_EQ(pds::lettera(letto("buste", 'B', chiave).data(), bu::BU_AGGIORNA_SCHEDA), 'Y');
    EXPECT_EQ(pds::intero(letto("rbuste", 'R', chiave).data(), pds::rbuste::RB_TABELLA_FONDO), 2);
    EXPECT_FALSE(letto("sbuste", 'S', chiave).empty());
}

TEST_F(RegistraBusta, UnaBustaSenzaChiaveOGiaSullaSchedaNonScriveNulla) {
    libroCollegato(0, 1);
    struct Caso {
        const char* nome;
        char genere;
        int mese;
        int modo;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"tipo vuoto", ' ', 3, 0, nullptr},
        {"mese vuoto", 'B', 0, 0, nullptr},
        {"gia' aggiornata", 'B', 3, 2, "gi\xe0 aggiornata nella scheda dipendente"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::Record b = busta(c.genere, 0);
        b.setIntero(bu::BU_MESE, c.mese);
        inContesto(b);
        testing::PromptScriptato prompt;
        if (c.messaggio != nullptr) prompt.atteso(GenereMessaggio::Avviso, c.messaggio);
        EXPECT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, c.modo), 0);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_TRUE(letto("buste", 'B', b).empty());
    }
    EXPECT_EQ(collegamenti(), "A01 F01 P01 ");
}

// Fault injection: the stored payslip is the earlier version; the new one must not replace it
// when a companion cannot be opened, or when the ledger cannot be written after the payslip was.
TEST_F(RegistraBusta, UnCompagnoNonDisponibileLasciaLaBustaMemorizzataComEra) {
    libroCollegato(0, 1);
    pds::Record memorizzata = busta('B', 0);
    memorizzata.setTesto(bu::BU_AGGIORNA_SCHEDA, "X");
    metti(memorizzata);
    ctx_->modoCalcolo = 1;
    inContesto(busta('B', 0));
    copiaVariazione();
    {
        SCOPED_TRACE("bustece mancante");
        fs::rename(radice_.cartellaDati("/usr/pag/0003") + "/bustece.dat",
                   radice_.cartellaDati("/usr/pag/0003") + "/bustece.dat.via");
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: bustece");
        EXPECT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, 0), 0);
        EXPECT_EQ(letto("buste", 'B', memorizzata), memorizzata.immagine());
        EXPECT_TRUE(letto("cbuste", 'C', memorizzata).empty());
        EXPECT_EQ(collegamenti(), "A01 F01 P01 ");
        fs::rename(radice_.cartellaDati("/usr/pag/0003") + "/bustece.dat.via",
                   radice_.cartellaDati("/usr/pag/0003") + "/bustece.dat");
    }
    {
        SCOPED_TRACE("libro ferie non scrivibile");
        // A ledger of another layout cannot be opened for the update.
        isam::rilasciaArchivio(env::percorsoReale(CARTELLA + "feper").c_str());
        for (const char* estensione : {".dat", ".idx"})
            fs::remove(env::percorsoReale(CARTELLA + "feper" + estensione));
        testing::creaArchivio("cbuste", CARTELLA + "feper");
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        // The ledger is tried for each kind of the new payslip and again for its undo (the stored
        // payslip, without pay items of its own, has nothing to link again).
        for (int i = 0; i < 6; ++i)
            prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: feper");
        prompt.atteso(GenereMessaggio::Errore, "lasciati come erano");
        EXPECT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, 0), 0);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(letto("buste", 'B', memorizzata), memorizzata.immagine());
        EXPECT_TRUE(letto("cbuste", 'C', memorizzata).empty());
        EXPECT_TRUE(letto("abuste", 'D', memorizzata).empty());
    }
}

TEST_F(RegistraBusta, UnaBustaApertaConservaIFondiTesoreriaDelRecordAltriDati) {
    const pds::Record b = busta('B', 0);
    pds::Record d(ab::tracciato);
    copiaChiave(d.dati(), b.dati(), 'D');
    d.setDec(ab::AB_FONDO_TESORERIA_ULTERIORE, testing::dec("11.5"));
    d.setDec(ab::AB_FONDO_TESORERIA_VERSATO, testing::dec("22.25"));
    d.setDec(ab::AB_FONDO_TESORERIA_SUCCESSIVI, testing::dec("33"));
    ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "abuste", d.immagine()), 0);
    inContesto(b);
    pds::setDec(ctx_->altriDatiBusta, ab::AB_FONDO_TESORERIA_VERSATO, testing::dec("99"));
    pds::setDec(ctx_->altriDatiBusta, ab::AB_ORE_ANNO, testing::dec("160"));
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    ASSERT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, 0), 1);
    const std::string r = letto("abuste", 'D', b);
    EXPECT_EQ(pds::dec(r.data(), ab::AB_FONDO_TESORERIA_ULTERIORE), testing::dec("11.5"));
    EXPECT_EQ(pds::dec(r.data(), ab::AB_FONDO_TESORERIA_VERSATO), testing::dec("22.25"));
    EXPECT_EQ(pds::dec(r.data(), ab::AB_FONDO_TESORERIA_SUCCESSIVI), testing::dec("33"));
    EXPECT_EQ(pds::dec(r.data(), ab::AB_ORE_ANNO), testing::dec("160"));
}

// The final registration: the company's work archives end with exactly TEMP's records of the
// payslip (the company's own records of it replaced, those of other payslips kept).
TEST_F(RegistraBusta, LaRegistrazioneFinaleRiportaGliArchiviDiLavoroDallaTemp) {
    const pds::Record b = busta('B', 0);
    const pds::Record altra = busta('B', 1);
    for (const auto& [archivio, tracciato, progressivo] :
         std::vector<std::tuple<std::string, const pds::Tracciato*, const pds::Campo*>>{
             {"busanfp", &pds::busanfp::tracciato, &pds::busanfp::BA_ANNO_PERIODO},
             {"busres30", &pds::busres30::tracciato, &pds::busres30::BR_PROGRESSIVO},
             {"cigsol", &pds::cigsol::tracciato, &pds::cigsol::CS_CAUSALE}}) {
        SCOPED_TRACE(archivio);
        testing::creaArchivio(archivio, temp_ + "/" + archivio);
        testing::creaArchivio(archivio, CARTELLA + archivio);
        // The family-allowance arrears carry the payslip's own letter, the residues and the
        // wage-supplement periods 'A'.
        const char lettera = archivio == "busanfp" ? 'B' : 'A';
        // A lambda names the bindings through copies of their own.
        const pds::Tracciato* layout = tracciato;
        const pds::Campo* numero = progressivo;
        auto record = [&](const pds::Record& di, int n) {
            pds::Record r(*layout);
            sbChiaveBusta(di.dati(), r.dati(), lettera);
            r.setIntero(*numero, n);
            return r.immagine();
        };
        ASSERT_EQ(testing::aggiungiRecord(temp_ + "/" + archivio, record(b, 1)), 0);
        ASSERT_EQ(testing::aggiungiRecord(temp_ + "/" + archivio, record(b, 2)), 0);
        ASSERT_EQ(testing::aggiungiRecord(CARTELLA + archivio, record(b, 7)), 0);
        ASSERT_EQ(testing::aggiungiRecord(CARTELLA + archivio, record(altra, 7)), 0);
    }
    inContesto(b);
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    ASSERT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, REGISTRAZIONE_FINALE), 1);

    for (const auto& [archivio, progressivo] :
         std::vector<std::pair<std::string, const pds::Campo*>>{
             {"busanfp", &pds::busanfp::BA_ANNO_PERIODO},
             {"busres30", &pds::busres30::BR_PROGRESSIVO},
             {"cigsol", &pds::cigsol::CS_CAUSALE}}) {
        SCOPED_TRACE(archivio);
        isam::ArchivioAperto a(CARTELLA + archivio, 'r', 'm');
        std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
        std::vector<std::pair<int, int>> trovati;  // number, progressive
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            trovati.emplace_back(pds::intero(r.data(), pds::chiave_lavoro_busta::KLB_NUMERO),
                                 pds::intero(r.data(), *progressivo));
        EXPECT_EQ(trovati, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 7}}));
    }
}

// The company's events of March 2024 on INPS position 1: 7 wage supplement, 8 solidarity; the
// payslip's CIGOR item linked to event 7 in the work archive, its SOLID1 item to event 8 in its
// RBuste record; 40 hours of each in the grid.
constexpr int CIGOR = 1400;
constexpr int SOLID1 = 1410;
constexpr int EVENTO_CIG = 7;
constexpr int EVENTO_SOLIDARIETA = 8;

void eventiDellaBusta(CalcoloBustaContext* ctx, char* rbuste) {
    isam::rilasciaArchivio(env::percorsoReale(CARTELLA + "evcig").c_str());
    testing::creaArchivio("evcig", CARTELLA + "evcig");
    for (int evento : {EVENTO_CIG, EVENTO_SOLIDARIETA}) {
        pds::Record e(pds::evcig::tracciato);
        e.setIntero(pds::evcig::EC_ANNO, 2024);
        e.setIntero(pds::evcig::EC_MESE, 3);
        e.setIntero(pds::evcig::EC_POSIZIONE, 1);
        e.setIntero(pds::evcig::EC_EVENTO, evento);
        e.setIntero(pds::evcig::EC_TIPO, 1);
        ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "evcig", e.immagine()), 0);
    }
    for (int azienda : {0, AZIENDA}) {
        char percorso[LUNGHEZZA_PERCORSO];
        ASSERT_GT(fnPathArchivioEvCigBs(azienda, percorso), 0);
        isam::rilasciaArchivio(env::percorsoReale(percorso).c_str());
        testing::creaArchivio("evcigbs", percorso);
        if (azienda != 0) continue;
        std::vector<char> legame(DIMENSIONE_RECORD, '\0');
        sbChiaveEvCigBs(ctx->recordBusta, legame.data());
        pds::setIntero(legame.data(), pds::evcigbs::EB_TIPO_CIG, 1);
        pds::setIntero(legame.data(), pds::evcigbs::EB_PROGRESSIVO, 1);
        pds::setIntero(legame.data(), pds::evcigbs::EB_EVENTO, EVENTO_CIG);
        pds::setIntero(legame.data(), pds::evcigbs::EB_CAUSALE, CIGOR);
        ASSERT_EQ(fnScriviRecordEvCigBs(percorso, legame.data()), 0);
    }
    pds::setIntero(ctx->recordBusta, bu::BU_POSIZIONE_INPS, 1);
    pds::setIntero(rbuste, pds::rbuste::RB_CAUSALE_FONDO, SOLID1, 0);
    pds::setIntero(rbuste, pds::rbuste::RB_EVENTO_FONDO, EVENTO_SOLIDARIETA, 0);
    prova::riga(ctx, 0, 'C', CIGOR, "CIGOR ");
    prova::riga(ctx, 1, 'C', SOLID1, "SOLID1");
    for (int n : {0, 1}) {
        pds::setDec(ctx->righeCausali[n], pds::riga_causale_busta::RCB_ORE, testing::dec("40"));
        pds::setDec(ctx->righeCausali[n], pds::riga_causale_busta::RCB_IMPORTO,
                    testing::dec("331.64"));
    }
}

// The hours and the payslips' amount on an event.
std::string figureEvento(int evento) {
    isam::ArchivioAperto a(CARTELLA + "evcig", 'r', 'm');
    std::vector<char> e(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    pds::setIntero(e.data(), pds::evcig::EC_ANNO, 2024);
    pds::setIntero(e.data(), pds::evcig::EC_MESE, 3);
    pds::setIntero(e.data(), pds::evcig::EC_POSIZIONE, 1);
    pds::setIntero(e.data(), pds::evcig::EC_EVENTO, evento);
    if (a.leggiEsatto(e) != 0) return "?";
    return pds::dec(e.data(), pds::evcig::EC_IMPORTO).testo(2) + " " +
           pds::dec(e.data(), pds::evcig::EC_IMPORTO_BUSTE).testo(2);
}

// The saved payslip's events: its wage-supplement items go on their events for a new and an
// opened payslip, its solidarity items too unless a batch recalculation of the attendance
// registers it; a batch rebuild (mode 3) touches no event.
TEST_F(RegistraBusta, LaRegistrazioneAggiornaGliEventiDellaBusta) {
    prova::scriviDefinizioni(
        {prova::definizione(CIGOR, "CIGOR "), prova::definizione(SOLID1, "SOLID1")});
    struct Caso {
        const char* nome;
        int modo;
        int modoHost;
        bool memorizzata;
        const char* cig;
        const char* solidarieta;
    };
    const Caso casi[] = {
        {"nuova busta", 0, 0, false, "40.00 331.64", "40.00 331.64"},
        {"presenze in elaborazione collettiva", 0, 2, false, "40.00 331.64", "0.00 0.00"},
        {"busta aperta", 1, 1, true, "40.00 331.64", "40.00 331.64"},
        {"ricostruzione collettiva", 3, 3, false, "0.00 0.00", "0.00 0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("buste", CARTELLA + "buste");
        pds::Record b = busta('B', 0);
        b.setIntero(bu::BU_POSIZIONE_INPS, 1);
        if (c.memorizzata) metti(b);
        inContesto(b);
        eventiDellaBusta(ctx_.get(), rbuste_.data());
        ctx_->modoHost = c.modoHost;
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        ASSERT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, c.modo), 1);
        EXPECT_EQ(figureEvento(EVENTO_CIG), c.cig);
        EXPECT_EQ(figureEvento(EVENTO_SOLIDARIETA), c.solidarieta);
    }
}

// The wage-supplement checks of a final registration, for a payslip with a CIG item: an item
// without its event stops it; with the event and no cigsol record of the payslip in TEMP, the
// payslip keeps no wage-supplement ceilings in its new-adjustment record.
TEST_F(RegistraBusta, UnaCausaleDiCigSenzaEventoFermaLaRegistrazioneFinale) {
    prova::scriviDefinizioni(
        {prova::definizione(CIGOR, "CIGOR "), prova::definizione(SOLID1, "SOLID1")});
    for (const char* archivio : {"busanfp", "busres30", "cigsol"}) {
        testing::creaArchivio(archivio, temp_ + "/" + archivio);
        testing::creaArchivio(archivio, CARTELLA + archivio);
    }
    struct Caso {
        const char* nome;
        bool evento;
        int esito;
        const char* massimale;
    };
    const Caso casi[] = {
        {"causale senza evento", false, 0, "500.00"},
        {"evento associato, nessun record cigsol", true, 1, "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("buste", CARTELLA + "buste");
        pds::Record b = busta('B', 0);
        b.setIntero(bu::BU_POSIZIONE_INPS, 1);
        inContesto(b);
        eventiDellaBusta(ctx_.get(), rbuste_.data());
        if (!c.evento) {
            char percorso[LUNGHEZZA_PERCORSO];
            ASSERT_GT(fnPathArchivioEvCigBs(0, percorso), 0);
            isam::rilasciaArchivio(env::percorsoReale(percorso).c_str());
            testing::creaArchivio("evcigbs", percorso);
        }
        pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_SOGLIA_MASSIMALE_CIG, testing::dec("500"));
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        if (!c.evento)
            prompt.atteso(GenereMessaggio::Avviso, "non \xe8 stato associato alcun evento");
        EXPECT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, REGISTRAZIONE_FINALE),
                  c.esito);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(letto("buste", 'B', b).empty(), c.esito == 0);
        EXPECT_EQ(pds::dec(ctx_->datiNuovoConguaglio, ab::AB_NC_SOGLIA_MASSIMALE_CIG).testo(2),
                  c.massimale);
    }
}

// A payslip with a TFR advance (an ANTAUT item) is registered only once the year's earlier
// payslips of the employee are carried into the numeric sheet, from which the accrued TFR is
// taken: the March payslip waits for February's, and writes nothing; with February carried the
// check lets it go on.
TEST_F(RegistraBusta, UnaCausaleANTAUTAspettaLeBustePrecedenti) {
    testing::creaArchivio("buste", CARTELLA + "buste");
    pds::Record febbraio = busta('B', 0);
    febbraio.setIntero(bu::BU_MESE, 2);
    febbraio.setTesto(bu::BU_AGGIORNA_SCHEDA, "N");
    metti(febbraio);
    const pds::Record b = busta('B', 0);
    inContesto(b);
    prova::riga(ctx_.get(), 0, 'C', 1, "VOCE  ");
    prova::riga(ctx_.get(), 1, 'C', 2, "ANTAUT");
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Avviso,
                      "la busta del mese 02/2024 non \xe8 ancora aggiornata sulla scheda numerica");
        EXPECT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, REGISTRAZIONE_FINALE), 0);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_TRUE(letto("buste", 'B', b).empty());
    }
    testing::creaArchivio("buste", CARTELLA + "buste");
    febbraio.setTesto(bu::BU_AGGIORNA_SCHEDA, "S");
    metti(febbraio);
    EXPECT_EQ(fnVerificaCausaleANTAUT(ctx_.get(), ctx_.busta()), 1);
    // Without the item there is nothing to check.
    testing::creaArchivio("buste", CARTELLA + "buste");
    febbraio.setTesto(bu::BU_AGGIORNA_SCHEDA, "N");
    metti(febbraio);
    prova::riga(ctx_.get(), 1, 'C', 2, "VOCE2 ");
    EXPECT_EQ(fnVerificaCausaleANTAUT(ctx_.get(), ctx_.busta()), 1);
}

}  // namespace
}  // namespace kal::payslip
