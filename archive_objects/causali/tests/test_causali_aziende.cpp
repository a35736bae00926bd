// The causals the companies keep among their preferred ones, gathered over the companies' and the
// presets' archive objects (fakes here): both cross indexes, a causal 0 passed over, a causal met
// twice entered once, a company whose presets cannot be opened.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "archive_objects/causali/causali.hpp"

namespace kal::archivi {
namespace {

// The companies and the preferred causals of each; the companies whose preset archive does not
// open.
struct DatiAziende {
    std::vector<int32_t> aziende;
    std::map<int32_t, std::vector<int32_t>> preferiti;
    std::set<int32_t> presetChiusi;
};

class AziendeProva : public ArchivioMovimentiIva {
  public:
    explicit AziendeProva(const DatiAziende& d) : d_(d) {}
    void ImpostaError(Collettore) override {}
    void ImpostaProgress(std::shared_ptr<cProgress>) override {}
    cLinkObject* LinkObject() override { return &link_; }
    int32_t CodiceAzienda() const override { return 0; }
    void ImpostaCodiceAzienda(int32_t) override {}
    bool IsArchivioClosed() const override { return !aperto_; }
    void OpenArchivio() override { aperto_ = true; }
    void CloseArchivio() override { aperto_ = false; }
    void ImpostaIndice(int) override {}
    std::string TipoRecordAzienda() override { return "A"; }
    void SetKey0(const std::vector<Valore>&, bool) override {}
    void SetKey8(const std::vector<Valore>&, bool) override {}
    int Load(const std::string&, bool) override { return d_.aziende.empty() ? 1 : 0; }
    int LoadAttivitaFiliali() override { return 1; }
    std::vector<std::string> BufferItems() override {
        std::vector<std::string> b;
        for (int32_t a : d_.aziende)
            b.push_back(std::to_string(a));
        return b;
    }
    void ImpostaItem(const std::string& buffer) override { corrente_ = std::stoi(buffer); }
    int32_t FldCodice() override { return corrente_; }
    std::string FldRagioneSociale() override { return "DITTA " + std::to_string(corrente_); }
    int32_t FldCodiceIVA() override { return 0; }
    std::string FldAttivita() override { return {}; }
    int32_t FldFiliale() override { return 0; }
    Valore GetValueTipoRegimeBeuFromEnum(int32_t) override { return {}; }

  private:
    const DatiAziende& d_;
    cLinkObject link_;
    bool aperto_ = false;
    int32_t corrente_ = 0;
};

class PresetProva : public ArchivioPresetAzienda {
  public:
    explicit PresetProva(const DatiAziende& d) : d_(d) {}
    void ImpostaError(Collettore) override {}
    void ImpostaProgress(std::shared_ptr<cProgress>) override {}
    cLinkObject* LinkObject() override { return &link_; }
    int32_t CodiceAzienda() const override { return azienda_; }
    void ImpostaCodiceAzienda(int32_t codice) override { azienda_ = codice; }
    int Handle() const override { return handle_; }
    void OpenArchivio(int, int, int) override {
        handle_ = d_.presetChiusi.contains(azienda_) ? -1 : 4;
    }
    void CloseArchivio() override { handle_ = -1; }
    std::string TipoRecordPreferitiCausale() override { return "P"; }
    void SetKey0(const std::vector<Valore>& valori, bool filtro) override {
        if (filtro) fine = valori;
    }
    int Load(const std::string& idLoad) override {
        int esito = 1;
        const auto voce = d_.preferiti.find(azienda_);
        if (voce == d_.preferiti.end()) return esito;
        for (int32_t causale : voce->second) {
            corrente_ = causale;
            int azione = 0;
            std::string chiave;
            link_.CheckLoad(idLoad, azione, chiave);
            if (azione == -1) return -1;
            esito = 0;
        }
        return esito;
    }
    int32_t FldCodiceCausale() override { return corrente_; }
    std::vector<Valore> fine;

  private:
    const DatiAziende& d_;
    cLinkObject link_;
    int32_t azienda_ = -1;
    int handle_ = -1;
    int32_t corrente_ = 0;
};

class CausaliDelleAziende : public ::testing::Test {
  protected:
    void SetUp() override {
        impostaCreaArchivioMovimentiIva([this](std::string_view progId) {
            EXPECT_EQ(progId, PROGID_AZIENDE_CONTABILITA);
            return std::unique_ptr<ArchivioMovimentiIva>(std::make_unique<AziendeProva>(dati));
        });
        impostaCreaArchivioPresetAzienda([this] {
            return std::unique_ptr<ArchivioPresetAzienda>(std::make_unique<PresetProva>(dati));
        });
    }
    void TearDown() override {
        impostaCreaArchivioMovimentiIva({});
        impostaCreaArchivioPresetAzienda({});
    }
    DatiAziende dati;
};

TEST_F(CausaliDelleAziende, IndiciIncrociati) {
    // Company 3 keeps 1020, 15, a causal 0 and 15 again; company 1 keeps 15.
    dati.aziende = {3, 1};
    dati.preferiti = {{3, {1020, 15, 0, 15}}, {1, {15}}};
    cUniBusCAUSAB c;
    EXPECT_EQ(c.CollAziendeMovimentate(), nullptr);
    EXPECT_EQ(c.LoadCausaliMovimentate(), 1);
    EXPECT_EQ(*c.CollAziendeMovimentate(), (Movimentati{{3, {15, 1020}}, {1, {15}}}));
    EXPECT_EQ(*c.CollCausaliMovimentate(), (Movimentati{{1020, {3}}, {15, {1, 3}}}));
    EXPECT_EQ(c.Error()->ErrorCount(), 0);
    // A run over no companies: two empty collections.
    dati.aziende.clear();
    EXPECT_EQ(c.LoadCausaliMovimentate(), 1);
    EXPECT_TRUE(c.CollAziendeMovimentate()->empty());
    EXPECT_TRUE(c.CollCausaliMovimentate()->empty());
}

TEST_F(CausaliDelleAziende, PresetDiUnaDittaNonApribile) {
    dati.aziende = {3, 1};
    dati.preferiti = {{3, {1020}}, {1, {15}}};
    dati.presetChiusi = {3};
    cUniBusCAUSAB c;
    // The run's result is the last company's: the first failing leaves a trace only.
    EXPECT_EQ(c.LoadCausaliMovimentate(), 1);
    EXPECT_EQ(*c.CollAziendeMovimentate(), (Movimentati{{1, {15}}}));
    const auto& traccia = c.Error()->Trace();
    EXPECT_NE(std::find(traccia.begin(), traccia.end(),
                        "KalArchiveObjects.cUniBusCAUSAB.fnElaboraPreferiti"),
              traccia.end());
    // The last company failing fails the run, and keeps what was gathered before.
    dati.aziende = {1, 3};
    EXPECT_EQ(c.LoadCausaliMovimentate(), -1);
    EXPECT_EQ(*c.CollAziendeMovimentate(), (Movimentati{{1, {15}}}));
    EXPECT_EQ(c.Error()->ErrorCount(), 1);
}

TEST_F(CausaliDelleAziende, LibreriaNonInstallata) {
    impostaCreaArchivioPresetAzienda({});
    cUniBusCAUSAB c;
    EXPECT_EQ(c.LoadCausaliMovimentate(), -1);
    EXPECT_GE(c.Error()->ErrorCount(), 1);
}

}  // namespace
}  // namespace kal::archivi
