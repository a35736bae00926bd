// The causals the companies keep among their preferred ones, gathered over the companies' and the
// presets' archive objects (fakes here): both cross indexes, a causal 0 passed over, a causal met
// twice entered once, a company whose presets cannot be opened. The presets a company's new
// selection of chart-of-accounts schemes makes, over the causals of a real archive.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "archive_objects/causali/causali.hpp"
#include "archive_objects/causali/tests/archivio_causali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

// The companies and the preferred causals of each; the companies whose preset archive does not
// open.
// A record of the presets: kind "P" a preferred causal, "D" a causal left out (with its code) or a
// scheme selected (with its code).
struct RecordPreset {
    std::string tipo;
    int32_t causale = 0;
    int32_t schema = 0;
    bool operator==(const RecordPreset&) const = default;
};

// The preferred causals of a company.
std::vector<RecordPreset> preferiti(std::initializer_list<int32_t> causali) {
    std::vector<RecordPreset> r;
    for (int32_t c : causali)
        r.push_back({"P", c, 0});
    return r;
}

struct DatiAziende {
    std::vector<int32_t> aziende;
    std::map<int32_t, std::vector<RecordPreset>> preset;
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

std::string comeBuffer(const RecordPreset& r) {
    return r.tipo + "|" + std::to_string(r.causale) + "|" + std::to_string(r.schema);
}

RecordPreset daBuffer(const std::string& b) {
    const auto a = b.find('|');
    const auto c = b.find('|', a + 1);
    return {b.substr(0, a), std::stoi(b.substr(a + 1, c - a - 1)), std::stoi(b.substr(c + 1))};
}

std::string testoDi(const Valore& v) {
    const auto* t = std::get_if<std::string>(&v);
    return t ? *t : std::string();
}

int32_t numeroDi(const Valore& v) {
    const auto* n = std::get_if<int32_t>(&v);
    return n ? *n : 0;
}

class PresetProva : public ArchivioPresetAzienda {
  public:
    explicit PresetProva(DatiAziende& d) : d_(d) {}
    void ImpostaError(Collettore) override {}
    void ImpostaProgress(std::shared_ptr<cProgress>) override {}
    cLinkObject* LinkObject() override { return &link_; }
    int32_t CodiceAzienda() const override { return azienda_; }
    void ImpostaCodiceAzienda(int32_t codice) override { azienda_ = codice; }
    int Handle() const override { return handle_; }
    void OpenArchivio(int, int, int) override {
        handle_ = d_.presetChiusi.contains(azienda_) ? -1 : 4;
    }
    void ImpostaIndexKey(int) override {}
    void CloseArchivio() override { handle_ = -1; }
    std::string TipoRecordPreferitiCausale() override { return "P"; }
    std::string TipoRecordPredefinitiCausali() override { return "D"; }
    void SetKey0(const std::vector<Valore>& v, bool filtro) override {
        if (!filtro) chiave_ = {testoDi(v[0]), numeroDi(v[1]), 0};
    }
    void SetKey1(const std::vector<Valore>& v, bool filtro) override {
        if (!filtro) chiave_ = {testoDi(v[0]), numeroDi(v[2]), 0};
    }
    int Load(const std::string& idLoad, bool getItems) override {
        int esito = 1;
        items_.clear();
        const auto copia = record();
        for (const RecordPreset& r : copia) {
            if (r.tipo != chiave_.tipo) continue;
            corrente_ = r;
            int azione = 0;
            std::string chiave;
            link_.CheckLoad(idLoad, azione, chiave);
            if (azione == -1) return -1;
            if (getItems) items_.push_back(comeBuffer(r));
            esito = 0;
        }
        return esito;
    }
    std::vector<std::string> BufferItems() override { return items_; }
    void ImpostaItem(const std::string& buffer) override { corrente_ = daBuffer(buffer); }
    void SetDefault(bool) override { corrente_ = {}; }
    std::string Buffer() override { return comeBuffer(corrente_); }
    void ImpostaBuffer(const std::string& buffer) override { corrente_ = daBuffer(buffer); }
    int Read() override {
        for (const RecordPreset& r : record())
            if (r.tipo == chiave_.tipo && r.causale == chiave_.causale && r.schema == 0) {
                corrente_ = r;
                return 0;
            }
        return 1;
    }
    int Save() override {
        record().push_back(corrente_);
        return 0;
    }
    int Delete() override {
        auto& rr = record();
        const auto i = std::find(rr.begin(), rr.end(), corrente_);
        if (i == rr.end()) return 1;
        rr.erase(i);
        return 0;
    }
    int ExistSchemi(int) override {
        for (const RecordPreset& r : record())
            if (r.tipo == "D" && r.schema > 0) return 0;
        return 1;
    }
    void ImpostaFldTipoRecord(const std::string& tipo) override { corrente_.tipo = tipo; }
    int32_t FldCodiceCausale() override { return corrente_.causale; }
    void ImpostaFldCodiceCausale(int32_t codice) override { corrente_.causale = codice; }
    void ImpostaFldCodiceSchema(int32_t codice) override { corrente_.schema = codice; }

  private:
    std::vector<RecordPreset>& record() { return d_.preset[azienda_]; }
    DatiAziende& d_;
    cLinkObject link_;
    int32_t azienda_ = -1;
    int handle_ = -1;
    RecordPreset chiave_;
    RecordPreset corrente_;
    std::vector<std::string> items_;
};

// The rows of each chart-of-accounts scheme, by the causals they name.
class SchemiProva : public ArchivioSchemiPianoConti {
  public:
    SchemiProva(const std::map<int32_t, std::vector<int32_t>>& righe, int& caricamenti)
        : righe_(righe), caricamenti_(caricamenti) {}
    void ImpostaError(Collettore) override {}
    void ImpostaProgress(std::shared_ptr<cProgress>) override {}
    cLinkObject* LinkObject() override { return &link_; }
    std::string TipoRecordSchema(int) override { return "S"; }
    bool IsArchivioClosed() const override { return !aperto_; }
    void OpenArchivio(int, int, int) override { aperto_ = true; }
    int Handle() const override { return aperto_ ? 5 : -1; }
    int IndexKey() const override { return 2; }
    void ImpostaIndexKey(int) override {}
    void SetKey2(const std::vector<Valore>& v, bool filtro) override {
        if (!filtro) schema_ = numeroDi(v[2]);
    }
    int Load(const std::string& idLoad) override {
        ++caricamenti_;
        const auto voce = righe_.find(schema_);
        if (voce == righe_.end()) return 1;
        for (int32_t causale : voce->second) {
            corrente_ = causale;
            int azione = 0;
            std::string chiave;
            link_.CheckLoad(idLoad, azione, chiave);
        }
        return 0;
    }
    int32_t FldCausale() override { return corrente_; }
    void CloseArchivio() override { aperto_ = false; }

  private:
    const std::map<int32_t, std::vector<int32_t>>& righe_;
    int& caricamenti_;
    cLinkObject link_;
    bool aperto_ = false;
    int32_t schema_ = 0;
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
        impostaCreaArchivioSchemiPianoConti([this] {
            return std::unique_ptr<ArchivioSchemiPianoConti>(
                std::make_unique<SchemiProva>(righeSchemi, caricamentiSchemi));
        });
    }
    void TearDown() override {
        impostaCreaArchivioMovimentiIva({});
        impostaCreaArchivioPresetAzienda({});
        impostaCreaArchivioSchemiPianoConti({});
    }
    DatiAziende dati;
    std::map<int32_t, std::vector<int32_t>> righeSchemi;
    int caricamentiSchemi = 0;
};

TEST_F(CausaliDelleAziende, IndiciIncrociati) {
    // Company 3 keeps 1020, 15, a causal 0 and 15 again; company 1 keeps 15.
    dati.aziende = {3, 1};
    dati.preset = {{3, preferiti({1020, 15, 0, 15})}, {1, preferiti({15})}};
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
    dati.preset = {{3, preferiti({1020})}, {1, preferiti({15})}};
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

// Causals 5, 6, 7, 8 and 1001; scheme 40 names 5 and 7, scheme 41 names 8.
class SchemiDellAzienda : public CausaliDelleAziende {
  protected:
    void SetUp() override {
        CausaliDelleAziende::SetUp();
        prova::creaArchivioCausali(radice.dati());
        cUniBusCAUSAB c;
        ASSERT_GE(c.OpenArchivio(3, 1, 0), 0);
        for (int32_t codice : {5, 6, 7, 8, 1001})
            prova::salvaCausale(c, codice, ("CAUSALE " + std::to_string(codice)).c_str());
        c.CloseArchivio();
        righeSchemi = {{40, {5, 7}}, {41, {8}}};
    }
    // The presets of company 12, sorted so that the order of writing does not count.
    std::vector<std::string> presetAzienda() {
        std::vector<std::string> r;
        for (const auto& p : dati.preset[12])
            r.push_back(comeBuffer(p));
        std::sort(r.begin(), r.end());
        return r;
    }
    testing::RadiceTemporanea radice;
};

TEST_F(SchemiDellAzienda, SelezioneVuota) {
    dati.preset[12] = {{"D", 5, 0}, {"D", 1200, 0}, {"D", 0, 30}, {"P", 6, 0}};
    cUniBusCAUSAB c;
    // Keeping the previous selection: nothing changes.
    EXPECT_EQ(c.AggiornaVisualizzazioneSchemi(12, {}, true), 1);
    EXPECT_EQ(presetAzienda(), (std::vector<std::string>{"D|0|30", "D|1200|0", "D|5|0", "P|6|0"}));
    // Otherwise the previous selection is reset: the causals below 1000 left out and the scheme
    // selected (its record has no causal) go, and nothing is written.
    EXPECT_EQ(c.AggiornaVisualizzazioneSchemi(12, {}), 1);
    EXPECT_EQ(presetAzienda(), (std::vector<std::string>{"D|1200|0", "P|6|0"}));
    EXPECT_EQ(c.CodiceAzienda(), 12);
    EXPECT_EQ(c.Error()->ErrorCount(), 0);
}

TEST_F(SchemiDellAzienda, PrimaSelezioneEPreferite) {
    // A company without schemes, with the preferred causal 6: 6 and 8 are named by no selected
    // scheme, but 6 is preferred; 1001 is a user causal.
    dati.preset[12] = {{"P", 6, 0}};
    cUniBusCAUSAB c;
    EXPECT_EQ(c.AggiornaVisualizzazioneSchemi(12, {40}), 0);
    EXPECT_EQ(presetAzienda(), (std::vector<std::string>{"D|0|40", "D|8|0", "P|6|0"}));
    EXPECT_EQ(caricamentiSchemi, 1);
    // The same object keeps the causals gathered: scheme 41's rows are not read.
    EXPECT_EQ(c.AggiornaVisualizzazioneSchemi(12, {41}), 1);
    EXPECT_EQ(caricamentiSchemi, 1);
    EXPECT_EQ(c.Error()->ErrorCount(), 0);
}

TEST_F(SchemiDellAzienda, SchemiGiaSelezionati) {
    // Schemes selected already: the causals the schemes name are shown again, 6 and 8 are not
    // left out, and the preferred 6 loses its record.
    dati.preset[12] = {{"D", 0, 30}, {"D", 5, 0}, {"D", 7, 0}, {"D", 6, 0}, {"P", 6, 0}};
    cUniBusCAUSAB c;
    EXPECT_EQ(c.AggiornaVisualizzazioneSchemi(12, {40}, true), 0);
    EXPECT_EQ(presetAzienda(), (std::vector<std::string>{"D|0|30", "D|0|40", "P|6|0"}));
    // Setting the schemes' optimisation changes nothing.
    c.ImpostaOttimizzaAllineamentoSchemi(true);
    EXPECT_EQ(c.Error()->ErrorCount(), 0);
}

TEST_F(SchemiDellAzienda, PresetNonApribile) {
    dati.presetChiusi = {12};
    cUniBusCAUSAB c;
    EXPECT_EQ(c.AggiornaVisualizzazioneSchemi(12, {40}), -1);
    const auto& traccia = c.Error()->Trace();
    EXPECT_NE(std::find(traccia.begin(), traccia.end(),
                        "KalArchiveObjects.cUniBusCAUSAB.AggiornaVisualizzazioneSchemiInternal()"),
              traccia.end());
}

}  // namespace
}  // namespace kal::archivi
