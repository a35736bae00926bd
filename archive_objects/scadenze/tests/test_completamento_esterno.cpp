// A deadline's data completed through the outside companions a program installs: the subject's
// bank account, the account of the chart of accounts, the client of professional-fee billing and
// the tender of the financial-flow rules. Each companion here is a fake holding a few records by
// key and telling its calls in a diary; without its maker the step reports the creation that
// failed and completes nothing.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <filesystem>

#include "archive_objects/clienti_fornitori/anagrafiche_cli_for.hpp"
#include "archive_objects/scadenze/scadenze.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/insiemi_descrittori.hpp"
#include "platform/descriptors/uniarc01/anagrafiche_clienti_fornitori.hpp"
#include "platform/descriptors/uniarc01/scadenze.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

constexpr int32_t AZIENDA = 7;
constexpr int32_t CLIENTE = 1, FORNITORE = 2, CONTO_GENERALE = 4;
constexpr int32_t DA_PARCELLAZIONE = 8;

int32_t giorno(int anno, int mese, int g) {
    return core::numeroGiorno(anno, mese, g);
}

// An empty archive of layout `t` at `percorso`.
void costruisci(const std::string& percorso, const pds::Tracciato& t) {
    std::filesystem::create_directories(
        std::filesystem::path(env::percorsoReale(percorso)).parent_path());
    const auto chiavi = pds::descrizioniChiavi(t);
    ASSERT_EQ(isam::ais_build(percorso.c_str(), t.lunghezza, 0, chiavi.data(),
                              static_cast<int>(chiavi.size()), 0),
              0);
}

// A subject's master data as they stand from a day on (0: from the start).
struct Anagrafica {
    const char* tipo;  // "C" customer, "F" supplier
    int32_t codice, dal;
    const char *cognome, *nome, *indirizzo, *comune, *provincia, *cap, *partitaIva, *codiceFiscale,
        *email;
};

// Writes the subjects' master data into the company's archive of dated master data.
void scriviAnagrafiche(std::initializer_list<Anagrafica> anagrafiche, int modo) {
    cUniBusCFANA v;
    v.ImpostaCodiceAzienda(AZIENDA);
    v.ImpostaVariazioni(true);
    ASSERT_GE(v.OpenArchivioV(3, 1, 0), 0);
    for (const Anagrafica& a : anagrafiche) {
        v.SetDefault(v.GetEnumTipoRecordFromValue(a.tipo), true);
        v.SetKeyV0(a.tipo, a.codice, a.dal);
        v.ImpostaFldCognomeCF(a.cognome);
        v.ImpostaFldNomeCF(a.nome);
        v.ImpostaFldIndirizzoCF(a.indirizzo);
        v.ImpostaFldComuneCF(a.comune);
        v.ImpostaFldProvincia(a.provincia);
        v.ImpostaFldCap(a.cap);
        v.ImpostaFldPartitaIvaCF(a.partitaIva);
        v.ImpostaFldCodiceFiscaleCF(a.codiceFiscale);
        v.ImpostaFldeMailCF(a.email);
        ASSERT_EQ(v.Save(modo), 0) << a.tipo << a.codice << " " << v.GetIsErrNo();
    }
    ASSERT_EQ(v.Error()->ErrorCount(), 0);
}

// An outside companion: its records by key, the current one (whose buffer is its key), and the
// diary of its reads, settings and closings under its name.
template <class Interfaccia, class Riga>
struct CompagnoFinto : Interfaccia {
    CompagnoFinto(std::string nome, std::vector<std::string>* diario,
                  std::map<std::string, Riga> righe)
        : nome(std::move(nome)), diario(diario), righe(std::move(righe)) {}
    std::string nome;
    std::vector<std::string>* diario;
    std::map<std::string, Riga> righe;
    std::string chiaveCorrente;
    Riga corrente{};
    bool ottimizza = false;

    void annota(const std::string& testo) { diario->push_back(nome + " " + testo); }
    // 0 found, 1 none, -1 for the key "guasto" (a failing archive).
    int leggi(const std::string& chiave) {
        annota("read " + chiave);
        if (chiave.find("guasto") != std::string::npos) return -1;
        const auto it = righe.find(chiave);
        if (it == righe.end()) return 1;
        chiaveCorrente = chiave;
        corrente = it->second;
        return 0;
    }
    void ImpostaError(Collettore) override {}
    void ImpostaProgress(std::shared_ptr<cProgress>) override {}
    void ImpostaOttimizzaCicli(bool o) override { ottimizza = o; }
    void CloseArchivio() override { annota("close"); }
    std::string Buffer() override { return chiaveCorrente; }
    void ImpostaBuffer(const std::string& b) override {
        chiaveCorrente = b;
        corrente = righe.at(b);
    }
};

struct RigaContoSoggetto {
    std::string banca;
    int32_t codiceBanca;
    std::string abi, cab, conto, iban;
    int32_t mandato;
    std::string cap, indirizzo, luogo, provincia;
};
struct ContiSoggettiFinti : CompagnoFinto<ContiCorrentiSoggetti, RigaContoSoggetto> {
    using CompagnoFinto::CompagnoFinto;
    int32_t azienda = 0;
    bool bancaGuasta = false;
    void ImpostaTipo(int32_t tipo) override { annota(fmt::format("tipo {}", tipo)); }
    void ImpostaCodiceAzienda(int32_t codice) override { azienda = codice; }
    int ReadContoCorrente(int32_t tipo, int32_t codice, int32_t progressivo) override {
        return leggi(fmt::format("{}/{}/{}", tipo, codice, progressivo));
    }
    int DatiCompleti(int32_t daCompletare) override {
        annota(fmt::format("complete {}", daCompletare));
        return bancaGuasta ? -1 : 0;
    }
    std::string FldCCDescrizioneBanca() override { return corrente.banca; }
    int32_t FldCCCodiceBanca() override { return corrente.codiceBanca; }
    std::string FldCCCodiceABI() override { return corrente.abi; }
    std::string FldCCCodiceCAB() override { return corrente.cab; }
    std::string FldCCContoCorrente() override { return corrente.conto; }
    std::string GetIBAN() override { return corrente.iban; }
    int32_t FLDCCRIDDataMandato() override { return corrente.mandato; }
    std::string FldCCBancaCAP() override { return corrente.cap; }
    std::string FldCCBancaIndirizzo() override { return corrente.indirizzo; }
    std::string FldCCBancaLuogo() override { return corrente.luogo; }
    std::string FldCCBancaProvincia() override { return corrente.provincia; }
};

struct RigaCliente {
    std::string ragione, nome, cap, indirizzo, comune, provincia, raggruppamento, piva, cf;
};
struct ClientiFinti : CompagnoFinto<ClientiParcellazione, RigaCliente> {
    using CompagnoFinto::CompagnoFinto;
    int32_t studio = 0;
    void ImpostaCodiceStudio(int32_t codice) override { studio = codice; }
    int ReadCliente(int32_t codice) override { return leggi(std::to_string(codice)); }
    std::string FldRagioneSociale() override { return corrente.ragione; }
    std::string FldNome() override { return corrente.nome; }
    std::string FldResidenzaCAP() override { return corrente.cap; }
    std::string FldResidenzaIndirizzo() override { return corrente.indirizzo; }
    std::string FldResidenzaComune() override { return corrente.comune; }
    std::string FldResidenzaProvincia() override { return corrente.provincia; }
    std::string FldCodiceRaggruppamento() override { return corrente.raggruppamento; }
    std::string FldPartitaIva() override { return corrente.piva; }
    std::string FldCodiceFiscale() override { return corrente.cf; }
};

struct PianoContiFinto : CompagnoFinto<ContiPianoDeiConti, std::string> {
    using CompagnoFinto::CompagnoFinto;
    int32_t azienda = 0;
    bool legato = true;
    void ImpostaCodiceAzienda(int32_t codice) override { azienda = codice; }
    void ImpostaEnableBindingRecord(bool abilitato) override { legato = abilitato; }
    std::string GetKey(int32_t gruppo, int32_t conto, int32_t sottoconto) override {
        return fmt::format("{}.{}.{}", gruppo, conto, sottoconto);
    }
    int ReadConto(int32_t gruppo, int32_t conto, int32_t sottoconto) override {
        return leggi(GetKey(gruppo, conto, sottoconto));
    }
    std::string FldDescrizione() override { return corrente; }
};

struct RigaAppalto {
    std::string descrizione, cig, cup;
};
struct FlussiFinti : CompagnoFinto<FlussiFinanziari, RigaAppalto> {
    using CompagnoFinto::CompagnoFinto;
    int32_t azienda = 0;
    void ImpostaCodiceAzienda(int32_t codice) override { azienda = codice; }
    int ReadFlussoFinanziario(int32_t tipo, int32_t codice, int32_t appalto) override {
        return leggi(fmt::format("{}/{}/{}", tipo, codice, appalto));
    }
    std::string FldDescrizione() override { return corrente.descrizione; }
    std::string FldCodiceIdentificativoGara() override { return corrente.cig; }
    std::string FldCodiceUnicoProgetto() override { return corrente.cup; }
};

// Customer 123 (ROSSI MARIO) pays through his account 1 at INTESA SANPAOLO, ABI 03069 CAB 09606,
// account 000000012345: CIN P and check digits 67 make IBAN IT67P0306909606000000012345. The
// account of the chart 60.1.5 is the cash; supplier 45 works on tender 3 of the municipality.
class CompletamentoEsterno : public ::testing::Test {
  protected:
    void SetUp() override {
        impostaCreaContiCorrentiSoggetti([this] {
            auto c = std::make_unique<ContiSoggettiFinti>(
                "cfscad", &diario,
                std::map<std::string, RigaContoSoggetto>{
                    {"1/123/1",
                     {"INTESA SANPAOLO", 306, "03069", "09606", "000000012345",
                      "IT67P0306909606000000012345", giorno(2023, 3, 15), "20121",
                      "PIAZZA DELLA SCALA 6", "MILANO", "MI"}},
                    {"2/123/1",
                     {"BANCA POPOLARE DI SONDRIO", 5696, "05696", "11000", "000000004321", "", 0,
                      "23100", "PIAZZA GARIBALDI 16", "SONDRIO", "SO"}}});
            c->bancaGuasta = bancaGuasta;
            contiSoggetti = c.get();
            return c;
        });
        impostaCreaClientiParcellazione([this] {
            auto c = std::make_unique<ClientiFinti>(
                "clienti", &diario,
                std::map<std::string, RigaCliente>{
                    {"123",
                     {"BIANCHI", "LAURA", "20123", "VIA DANTE 12", "MILANO", "MI", "PRO",
                      "07952800154", "BNCLRA75M45F205N"}}});
            clienti = c.get();
            return c;
        });
        impostaCreaContiPianoDeiConti([this] {
            auto c = std::make_unique<PianoContiFinto>(
                "cntpdc", &diario,
                std::map<std::string, std::string>{{"60.1.5", "CASSA CONTANTI"}});
            pianoConti = c.get();
            return c;
        });
        impostaCreaFlussiFinanziari([this] {
            auto c = std::make_unique<FlussiFinti>(
                "cftff", &diario,
                std::map<std::string, RigaAppalto>{
                    {"2/45/3",
                     {"MANUTENZIONE STRADE COMUNALI 2024", "Z1A2B3C4D5", "J41B24000120006"}}});
            flussi = c.get();
            return c;
        });
    }
    void TearDown() override {
        impostaCreaContiCorrentiSoggetti({});
        impostaCreaClientiParcellazione({});
        impostaCreaContiPianoDeiConti({});
        impostaCreaFlussiFinanziari({});
    }
    // Instalment 1 of deadline 5, for the subject of `tipoConto` and `codice`.
    static void scadenza(cUniBusCNTSCA& s, int32_t tipoConto, int32_t codice) {
        s.SetDefault(true);
        s.ImpostaFldNumero(5);
        s.ImpostaFldProgressivo(1);
        s.ImpostaFldTipoConto(tipoConto);
        s.ImpostaFldSottocontoSoggetto(codice);
        s.ImpostaFldDataScadenza(giorno(2024, 7, 31));
    }
    testing::RadiceTemporanea radice;
    std::vector<std::string> diario;
    // Whether the subjects' accounts made from now on fail to complete their bank data.
    bool bancaGuasta = false;
    ContiSoggettiFinti* contiSoggetti = nullptr;
    ClientiFinti* clienti = nullptr;
    PianoContiFinto* pianoConti = nullptr;
    FlussiFinti* flussi = nullptr;
};

TEST_F(CompletamentoEsterno, BancaDelSoggetto) {
    cUniBusCNTSCA s;
    s.ImpostaCodiceAzienda(AZIENDA);
    scadenza(s, CLIENTE, 123);
    s.ImpostaFldProgressivoCCSoggetto(1);
    int32_t completati = 0;
    // The address alone asks for the whole group, which always copies the bank's address too.
    EXPECT_EQ(s.DatiCompleti(cUniBusCNTSCA::dcsIndirizzoBancaSoggetto, &completati), 0);
    EXPECT_EQ(completati, 36);
    EXPECT_EQ(s.FldDescrizioneBancaSoggetto(), "INTESA SANPAOLO");
    EXPECT_EQ(s.FldCodiceBancaSoggetto(), 306);
    EXPECT_EQ(s.FldBancaClienteAbi(), "03069");
    EXPECT_EQ(s.FldBancaClienteCab(), "09606");
    EXPECT_EQ(s.FldBancaClienteContoCorrente(), "000000012345");
    EXPECT_EQ(s.FldBancaClienteIban(), "IT67P0306909606000000012345");
    EXPECT_EQ(s.FldBancaClienteDataMandatoRID(), giorno(2023, 3, 15));
    EXPECT_EQ(s.FldBancaClienteIndirizzo(), "PIAZZA DELLA SCALA 6");
    EXPECT_EQ(s.FldBancaClienteCap(), "20121");
    EXPECT_EQ(s.FldBancaClienteLuogo(), "MILANO");
    EXPECT_EQ(s.FldBancaClienteProvincia(), "MI");
    // Made once as the accounting subjects' object; the company at every request; the bank data
    // completed from the bank registry; the archive closed after the step.
    EXPECT_EQ(diario, (std::vector<std::string>{"cfscad tipo 2", "cfscad read 1/123/1",
                                                "cfscad complete 512", "cfscad close"}));
    EXPECT_EQ(contiSoggetti->azienda, AZIENDA);
    // The supplier with the same code has an account of his own; the customer's comes back
    // from what was read until the next load.
    diario.clear();
    scadenza(s, FORNITORE, 123);
    s.ImpostaFldProgressivoCCSoggetto(1);
    EXPECT_EQ(s.DatiCompleti(cUniBusCNTSCA::dcsBancaSoggetto), 0);
    EXPECT_EQ(s.FldDescrizioneBancaSoggetto(), "BANCA POPOLARE DI SONDRIO");
    EXPECT_EQ(s.FldBancaClienteIban(), "");
    scadenza(s, CLIENTE, 123);
    s.ImpostaFldProgressivoCCSoggetto(1);
    EXPECT_EQ(s.DatiCompleti(cUniBusCNTSCA::dcsBancaSoggetto), 0);
    EXPECT_EQ(s.FldDescrizioneBancaSoggetto(), "INTESA SANPAOLO");
    EXPECT_EQ(diario, (std::vector<std::string>{"cfscad read 2/123/1", "cfscad complete 512",
                                                "cfscad close", "cfscad close"}));
    EXPECT_EQ(s.Error()->ErrorCount(), 0);
}

TEST_F(CompletamentoEsterno, BancaDelSoggettoMancanteOGuasta) {
    struct Caso {
        const char* quale;
        int32_t progressivo;
        bool bancaGuasta;
        int esito;
        std::vector<std::string> diario;
    };
    const Caso casi[] = {
        // No account: nothing asked of the companion, which is not even made.
        {"senza conto", 0, false, 1, {}},
        {"conto assente", 2, false, 1, {"cfscad tipo 2", "cfscad read 1/123/2", "cfscad close"}},
        // The bank registry failing ends the completion with a failure.
        {"banca guasta",
         1,
         true,
         -1,
         {"cfscad tipo 2", "cfscad read 1/123/1", "cfscad complete 512", "cfscad close"}},
    };
    for (const Caso& c : casi) {
        diario.clear();
        cUniBusCNTSCA s;
        s.ImpostaCodiceAzienda(AZIENDA);
        scadenza(s, CLIENTE, 123);
        s.ImpostaFldProgressivoCCSoggetto(c.progressivo);
        s.ImpostaFldDescrizioneBancaSoggetto("VECCHIA BANCA");
        s.ImpostaFldBancaClienteLuogo("ROMA");
        s.ImpostaFldBancaClienteDataMandatoRID(giorno(2020, 1, 10));
        if (c.bancaGuasta) {
            s.ImpostaFldZona("NO");
            s.ImpostaFldZonaDenominazione("NORD OVEST");
        }
        bancaGuasta = c.bancaGuasta;
        int32_t completati = 0;
        EXPECT_EQ(
            s.DatiCompleti(cUniBusCNTSCA::dcsBancaSoggetto | cUniBusCNTSCA::dcsZona, &completati),
            c.esito)
            << c.quale;
        EXPECT_EQ(completati, 0) << c.quale;
        EXPECT_EQ(s.FldDescrizioneBancaSoggetto(), "") << c.quale;
        EXPECT_EQ(s.FldBancaClienteLuogo(), "") << c.quale;
        // The RID mandate's date is not the step's to clear.
        EXPECT_EQ(s.FldBancaClienteDataMandatoRID(), giorno(2020, 1, 10)) << c.quale;
        EXPECT_EQ(diario, c.diario) << c.quale;
        // After the failure the zone is not looked at.
        if (c.bancaGuasta) {
            EXPECT_EQ(s.FldZonaDenominazione(), "NORD OVEST");
        }
        EXPECT_EQ(s.Error()->ErrorCount(), 0) << c.quale;
    }
}

TEST_F(CompletamentoEsterno, ContoDelPianoDeiConti) {
    struct Caso {
        int32_t gruppo, conto, sottoconto;
        int esito;
        int32_t completati;
        const char* descrizione;
        std::vector<std::string> diario;
    };
    const Caso casi[] = {
        {60, 1, 5, 0, 8, "CASSA CONTANTI", {"cntpdc read 60.1.5", "cntpdc close"}},
        // An account not in the chart: nothing completed.
        {60, 1, 9, 1, 0, "", {"cntpdc read 60.1.9", "cntpdc close"}},
        // An incomplete account reads nothing, and the chart's archive is closed all the same.
        {0, 1, 5, 1, 0, "", {"cntpdc close"}},
    };
    for (const Caso& c : casi) {
        diario.clear();
        cUniBusCNTSCA s;
        s.ImpostaCodiceAzienda(AZIENDA);
        scadenza(s, CONTO_GENERALE, c.sottoconto);
        s.ImpostaFldGruppo(c.gruppo);
        s.ImpostaFldConto(c.conto);
        s.ImpostaFldClienteRagionesociale("ROSSI");
        s.ImpostaFldClienteEmail("rossi@example.it");
        s.ImpostaFldCodiceAppalto(3);
        s.ImpostaFldFlussoFinanziarioCIG("Z1A2B3C4D5");
        int32_t completati = 0;
        EXPECT_EQ(s.DatiCompleti(cUniBusCNTSCA::dcsDatiConto | cUniBusCNTSCA::dcsFlussoFinanziario,
                                 &completati),
                  c.esito)
            << c.sottoconto;
        EXPECT_EQ(completati, c.completati) << c.sottoconto;
        EXPECT_EQ(s.FldContoDescrizione(), c.descrizione) << c.sottoconto;
        // The subject's fields are emptied and stay so; an account of the chart has no tender,
        // whose companion is not made.
        EXPECT_EQ(s.FldClienteRagionesociale(), "");
        EXPECT_EQ(s.FldClienteEmail(), "");
        EXPECT_EQ(s.FldFlussoFinanziarioCIG(), "");
        EXPECT_EQ(diario, c.diario) << c.sottoconto;
        EXPECT_EQ(pianoConti->azienda, AZIENDA);
        EXPECT_FALSE(pianoConti->legato);
        EXPECT_EQ(s.Error()->ErrorCount(), 0);
    }
}

TEST_F(CompletamentoEsterno, ClienteDellaParcellazione) {
    cUniBusCNTSCA s;
    s.ImpostaCodiceAzienda(AZIENDA);
    for (int volta = 0; volta < 2; ++volta) {
        scadenza(s, CLIENTE, 123);
        s.ImpostaFldProvenienza(DA_PARCELLAZIONE);
        s.ImpostaFldClienteNTelefono("02 1234567");
        s.ImpostaFldClienteReferente("SIG. VERDI");
        int32_t completati = 0;
        ASSERT_EQ(s.DatiCompleti(cUniBusCNTSCA::dcsDatiConto, &completati), 0) << volta;
        EXPECT_EQ(completati, 8);
        EXPECT_EQ(s.FldClienteRagionesociale(), "BIANCHI");
        EXPECT_EQ(s.FldClienteNome(), "LAURA");
        EXPECT_EQ(s.FldClienteIndirizzo(), "VIA DANTE 12");
        EXPECT_EQ(s.FldClienteCap(), "20123");
        EXPECT_EQ(s.FldClienteLuogo(), "MILANO");
        EXPECT_EQ(s.FldClienteProvincia(), "MI");
        EXPECT_EQ(s.FldClienteCodRaggruppamento(), "PRO");
        EXPECT_EQ(s.FldClientePiva(), "07952800154");
        EXPECT_EQ(s.FldClienteCodiceFiscale(), "BNCLRA75M45F205N");
        // The fee clients keep no telephone, e-mail, fax or contact.
        EXPECT_EQ(s.FldClienteNTelefono(), "");
        EXPECT_EQ(s.FldClienteReferente(), "");
    }
    // The second deadline of the same client comes from what the first read; the practice is the
    // company.
    EXPECT_EQ(diario,
              (std::vector<std::string>{"clienti read 123", "clienti close", "clienti close"}));
    EXPECT_EQ(clienti->studio, AZIENDA);
    // An ordinary deadline of customer 123 asks the accounting master data, never the fee
    // client kept under the same code (here the master data's archive is missing, which is
    // told, and nothing is completed).
    scadenza(s, CLIENTE, 123);
    s.DatiCompleti(cUniBusCNTSCA::dcsDatiConto);
    EXPECT_EQ(s.FldClienteRagionesociale(), "");
    EXPECT_EQ(s.FldClienteCodiceFiscale(), "");
    ASSERT_EQ(s.Error()->ErrorCount(), 1);
    EXPECT_EQ(s.Error()->Voci()[0].membro, "KalArchiveObjects.cUniBusCFANA.OpenArchivioV()");
}

TEST_F(CompletamentoEsterno, SoggettoDalleAnagrafiche) {
    isam::scriviElencoErrori(radice.programmi() + "/etc/errori.lst");
    {
        cUniBusCNTSCA s;
        s.ImpostaCodiceAzienda(AZIENDA);
        costruisci(s.GetPathArchivio(false), pds::uniarc01::scadenze::tracciato);
    }
    costruisci(radice.dati() + "/Cont/00007/CFAnaV", pds::uniarc01::cfana::variazioni);
    // Customer 123 and supplier 123 as they always were; customer 200 from 1/3/2024 on.
    scriviAnagrafiche({{"C", 123, 0, "ROSSI", "MARIO", "VIA ROMA 1", "MILANO", "MI", "20121", "",
                        "RSSMRA80A01H501U", "mario.rossi@example.it"},
                       {"F", 123, 0, "FORNITURE BETA SPA", "", "VIA EMILIA 200", "BOLOGNA", "BO",
                        "40127", "02113690743", "02113690743", ""},
                       {"C", 200, giorno(2024, 3, 1), "VERDI", "GIUSEPPE", "VIA APPIA NUOVA 12",
                        "ROMA", "RM", "00183", "", "VRDGPP70C10H501Y", ""}},
                      2);
    cUniBusCNTSCA s;
    s.ImpostaCodiceAzienda(AZIENDA);
    const auto completa = [&](int32_t tipoConto, int32_t codice, int32_t scadenzaIl) {
        scadenza(s, tipoConto, codice);
        s.ImpostaFldDataScadenza(scadenzaIl);
        int32_t completati = 0;
        const int esito = s.DatiCompleti(cUniBusCNTSCA::dcsDatiConto, &completati);
        EXPECT_EQ(completati, esito == 0 ? 8 : 0);
        return esito;
    };
    const int32_t luglio = giorno(2024, 7, 31);
    ASSERT_EQ(completa(CLIENTE, 123, luglio), 0);
    EXPECT_EQ(s.FldClienteRagionesociale(), "ROSSI");
    EXPECT_EQ(s.FldClienteNome(), "MARIO");
    EXPECT_EQ(s.FldClienteIndirizzo(), "VIA ROMA 1");
    EXPECT_EQ(s.FldClienteCap(), "20121");
    EXPECT_EQ(s.FldClienteLuogo(), "MILANO");
    EXPECT_EQ(s.FldClienteProvincia(), "MI");
    EXPECT_EQ(s.FldClienteCodiceFiscale(), "RSSMRA80A01H501U");
    EXPECT_EQ(s.FldClienteEmail(), "mario.rossi@example.it");
    // The supplier with the same code is a subject of his own.
    ASSERT_EQ(completa(FORNITORE, 123, luglio), 0);
    EXPECT_EQ(s.FldClienteRagionesociale(), "FORNITURE BETA SPA");
    EXPECT_EQ(s.FldClientePiva(), "02113690743");
    EXPECT_EQ(s.FldClienteEmail(), "");
    // Before the day customer 200's master data start from, he has none.
    EXPECT_EQ(completa(CLIENTE, 200, giorno(2024, 1, 31)), 1);
    EXPECT_EQ(s.FldClienteRagionesociale(), "");
    ASSERT_EQ(completa(CLIENTE, 200, luglio), 0);
    EXPECT_EQ(s.FldClienteIndirizzo(), "VIA APPIA NUOVA 12");
    // Both move: the undated master data come back as first read until the next load, the dated
    // ones are read again for every deadline.
    scriviAnagrafiche({{"C", 123, 0, "ROSSI", "MARIO", "VIA TORINO 5", "MILANO", "MI", "20123", "",
                        "RSSMRA80A01H501U", "mario.rossi@example.it"},
                       {"C", 200, giorno(2024, 3, 1), "VERDI", "GIUSEPPE", "VIA TUSCOLANA 100",
                        "ROMA", "RM", "00182", "", "VRDGPP70C10H501Y", ""}},
                      1);
    ASSERT_EQ(completa(CLIENTE, 123, luglio), 0);
    EXPECT_EQ(s.FldClienteIndirizzo(), "VIA ROMA 1");
    ASSERT_EQ(completa(CLIENTE, 200, luglio), 0);
    EXPECT_EQ(s.FldClienteIndirizzo(), "VIA TUSCOLANA 100");
    EXPECT_EQ(s.LoadScadenzeLegate(0, 0), 1);
    ASSERT_EQ(completa(CLIENTE, 123, luglio), 0);
    EXPECT_EQ(s.FldClienteIndirizzo(), "VIA TORINO 5");
    EXPECT_EQ(s.Error()->ErrorCount(), 0);
}

TEST_F(CompletamentoEsterno, FlussoFinanziario) {
    struct Caso {
        int32_t tipoConto, codice, appalto;
        int esito;
        int32_t completati;
        const char* descrizione;
        const char* cig;
        const char* cup;
        std::vector<std::string> diario;
    };
    const Caso casi[] = {
        {FORNITORE,
         45,
         3,
         0,
         1024,
         "MANUTENZIONE STRADE COMUNALI 2024",
         "Z1A2B3C4D5",
         "J41B24000120006",
         {"cftff read 2/45/3", "cftff close"}},
        // A customer with the same code has no such tender.
        {CLIENTE, 45, 3, 1, 0, "", "", "", {"cftff read 1/45/3", "cftff close"}},
        // No tender: nothing read, nothing closed.
        {FORNITORE, 45, 0, 1, 0, "", "", "", {}},
    };
    for (const Caso& c : casi) {
        diario.clear();
        cUniBusCNTSCA s;
        s.ImpostaCodiceAzienda(AZIENDA);
        scadenza(s, c.tipoConto, c.codice);
        s.ImpostaFldCodiceAppalto(c.appalto);
        s.ImpostaFldFlussoFinanziarioCUP("VECCHIO");
        int32_t completati = 0;
        EXPECT_EQ(s.DatiCompleti(cUniBusCNTSCA::dcsFlussoFinanziario, &completati), c.esito)
            << c.tipoConto << " " << c.appalto;
        EXPECT_EQ(completati, c.completati);
        EXPECT_EQ(s.FldFlussoFinanziarioDenominazione(), c.descrizione);
        EXPECT_EQ(s.FldFlussoFinanziarioCIG(), c.cig);
        EXPECT_EQ(s.FldFlussoFinanziarioCUP(), c.cup);
        EXPECT_EQ(diario, c.diario) << c.tipoConto << " " << c.appalto;
        EXPECT_EQ(s.Error()->ErrorCount(), 0);
    }
}

TEST_F(CompletamentoEsterno, ArchiviTenutiApertiEChiusi) {
    cUniBusCNTSCA s;
    s.ImpostaCodiceAzienda(AZIENDA);
    s.ImpostaOttimizzaCicli(true);
    scadenza(s, FORNITORE, 45);
    s.ImpostaFldProgressivoCCSoggetto(1);
    s.ImpostaFldCodiceAppalto(3);
    s.ImpostaFldProvenienza(DA_PARCELLAZIONE);
    ASSERT_EQ(s.DatiCompleti(cUniBusCNTSCA::dcsTutti), 0);
    scadenza(s, CONTO_GENERALE, 5);
    s.ImpostaFldGruppo(60);
    s.ImpostaFldConto(1);
    ASSERT_EQ(s.DatiCompleti(cUniBusCNTSCA::dcsDatiConto), 0);
    // Kept open: the steps closed nothing, and every companion was told so.
    for (const std::string& riga : diario)
        EXPECT_EQ(riga.find("close"), std::string::npos) << riga;
    EXPECT_TRUE(contiSoggetti->ottimizza && clienti->ottimizza && pianoConti->ottimizza &&
                flussi->ottimizza);
    // Kept open no more: each closes, in the companions' order.
    diario.clear();
    s.ImpostaOttimizzaCicli(false);
    EXPECT_EQ(diario, (std::vector<std::string>{"cfscad close", "clienti close", "cntpdc close",
                                                "cftff close"}));
    EXPECT_FALSE(contiSoggetti->ottimizza || clienti->ottimizza || pianoConti->ottimizza ||
                 flussi->ottimizza);
}

TEST_F(CompletamentoEsterno, CompagniNonInstallati) {
    TearDown();
    struct Caso {
        int32_t daCompletare, tipoConto, provenienza;
        const char* creazione;
    };
    const Caso casi[] = {
        {cUniBusCNTSCA::dcsBancaSoggetto, CLIENTE, 0, "KalCfObjectsLib.cUniBusCFSCAD"},
        {cUniBusCNTSCA::dcsDatiConto, CLIENTE, DA_PARCELLAZIONE,
         "Creazione istanza <KalFeeObjects1.cParBusCLIENTI"},
        {cUniBusCNTSCA::dcsDatiConto, CONTO_GENERALE, 0,
         "Creazione istanza <KalLedgerObjects1.cCntBusCNTPDC"},
        {cUniBusCNTSCA::dcsFlussoFinanziario, FORNITORE, 0,
         "Creazione istanza <KalCfObjectsLib.cUniBusCFTFF>"},
    };
    for (const Caso& c : casi) {
        cUniBusCNTSCA s;
        s.ImpostaCodiceAzienda(AZIENDA);
        scadenza(s, c.tipoConto, 45);
        s.ImpostaFldGruppo(60);
        s.ImpostaFldConto(1);
        s.ImpostaFldProgressivoCCSoggetto(1);
        s.ImpostaFldCodiceAppalto(3);
        s.ImpostaFldProvenienza(c.provenienza);
        EXPECT_EQ(s.DatiCompleti(c.daCompletare), 1) << c.creazione;
        ASSERT_EQ(s.Error()->ErrorCount(), 1) << c.creazione;
        EXPECT_EQ(s.Error()->Voci()[0].membro, "KalArchiveObjects.cUniBusCNTSCA.InitIstance()");
        EXPECT_EQ(s.Error()->Voci()[0].testo, c.creazione);
    }
}

}  // namespace
}  // namespace kal::archivi
