// The export engine writing UniEmens declarations of 100 and 1,000 workers through the shipped
// map, against pugixml alone building and saving the same document. The engine's run does what
// the file run asks of it: the sender once, per company its elements by name, per worker the
// individual declaration with its subtree (unused containers left out by the listener, as the
// element handler does), the company part moved to the partial file, the final save. The worker
// record carries the worker's identity, classification, place of work and contract, as a month's
// does; pugixml writes the same elements laid out as the engine's file, so that the two documents
// are byte for byte the same: the end compares them and says where they part. The ratio engine /
// pugixml is printed per size at the end.

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "bench/comune/raccolta_tempi.hpp"
#include "platform/base/codici_fiscali.hpp"
#include "platform/xml/motore_esportazione_xml.hpp"
#include "tools/generatore/azienda.hpp"

namespace {

using kal::bench::RaccoltaTempi;

using kal::xml::MotoreEsportazioneXml;
using kal::xml::SezioneEsportazione;

constexpr int LavoratoriPerAzienda = 50;

// The tax codes of the sender, of its person and of the company, each with its check character.
// The listener looks every section of the map up by name, for every worker: hashed, so that the
// side of the engine does not pay for the bench's own look-ups.
const std::string CodiceStudio = kal::base::completaPartitaIva("0123456789");
const std::unordered_map<std::string, std::string> Testi = {
    {"CFPersonaMittente", kal::base::completaCodiceFiscale("RSSMRA80A01H501")},
    {"RagSocMittente", "STUDIO PROVA"},
    {"CFMittente", CodiceStudio},
    {"CFSoftwarehouse", CodiceStudio},
    {"SedeINPS", "7000"},
    {"Tipo", "1"},
    {"AnnoMeseDenuncia", "2024-03"},
    {"CFAzienda", kal::generatore::partitaIvaAzienda(1)},
    {"RagSocAzienda", "AZIENDA PROVA"},
    {"Matricola", "1234567890"},
    {"Composizione", "00"},
    {"Qualifica1", "1"},
    {"Qualifica2", "F"},
    {"Qualifica3", "D"},
    {"TipoContribuzione", "00"},
    {"CodiceComune", "H501"},
    {"CodiceContratto", "011"},
    {"TipoLavoratore", "0"},
    {"Imponibile", "1000"},
    {"Contributo", "300"},
    {"GiorniRetribuiti", "26"},
    {"TrattQuotaLav", "N"},
    {"NumLavoratori", "50"},
    {"ForzaAziendale", "50"},
    {"NumDenIndiv", "50"},
    {"TotaleADebito", "15000"},
    {"TotaleACredito", "0"},
};
const std::unordered_set<std::string> Contenitori = {
    "DatiMittente",    "Azienda",           "PosContributiva",        "DenunciaIndividuale",
    "DatiRetributivi", "DenunciaAziendale", "DatiQuadraturaRetrContr"};

// The listener in the element handler's shape: texts of its own, containers it does not fill
// left out, the worker's fields as mapped from the worker record.
struct Gestore : kal::xml::AscoltatoreEsportazione {
    void BeforeExportSezione(SezioneEsportazione& s, bool& annulla) override {
        if (s.MappaValore() && s.NumeroRecord() == 4) return;
        if (const auto it = Testi.find(s.Nome()); it != Testi.end())
            s.ImpostaValore(it->second);
        else if (s.Contenitore())
            annulla = !Contenitori.count(s.Nome());
        else
            s.ImpostaValore("");
    }
    void AfterExportSezione(SezioneEsportazione&) override {}
    void OnAfterSave(const std::string&) override {}
    void OnError(int, const std::string&) override {}
};

// The worker record's fields behind the classification, the place of work and the contract of
// the individual declaration (the map's fields), with the element each one fills.
const std::pair<const char*, const char*> InquadramentoLavoratore[] = {
    {"MT_TIPO_LAVORATORE", "Qualifica1"},   {"MTDQUAL2", "Qualifica2"},
    {"MT_TEMPO_DETERMINATO", "Qualifica3"}, {"MTDTIPCON", "TipoContribuzione"},
    {"MT_COMUNE", "CodiceComune"},          {"MT_CONTRATTO", "CodiceContratto"}};

std::string cartella() {
    static const std::string c = [] {
        std::string modello =
            (std::filesystem::temp_directory_path() / "bench_xml_XXXXXX").string();
        return std::string(::mkdtemp(modello.data()));
    }();
    return c;
}

// The document each side wrote last, by side and number of workers, kept so that the two can be
// compared once both have run.
std::map<std::pair<std::string, int>, std::string> Documenti;
void conserva(const std::string& lato, int lavoratori, const std::string& documento) {
    const std::string copia = cartella() + "/" + lato + "-" + std::to_string(lavoratori) + ".xml";
    std::error_code e;
    std::filesystem::copy_file(documento, copia, std::filesystem::copy_options::overwrite_existing,
                               e);
    if (!e) Documenti[{lato, lavoratori}] = copia;
}

std::string leggi(const std::string& documento) {
    std::ifstream f(documento, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Compares the two sides' documents of a size: their lengths and, where they differ, the first
// line that does, so that a ratio over different documents says so.
void confronta(int lavoratori) {
    const auto mo = Documenti.find({"motore", lavoratori});
    const auto pu = Documenti.find({"pugixml", lavoratori});
    if (mo == Documenti.end() || pu == Documenti.end()) return;
    const std::string a = leggi(mo->second), b = leggi(pu->second);
    std::printf("  %5d lavoratori: documento del motore %zu byte, di pugixml %zu byte", lavoratori,
                a.size(), b.size());
    if (a == b) {
        std::printf(", identici\n");
        return;
    }
    size_t inizio = 0, riga = 1;
    for (size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) {
        if (a[i] == '\n') {
            inizio = i + 1;
            ++riga;
        }
    }
    const auto rigaDi = [inizio](const std::string& t) {
        return t.substr(inizio, t.find('\n', inizio) - inizio);
    };
    std::printf(", diversi dalla riga %zu:\n    motore:  %s\n    pugixml: %s\n", riga,
                rigaDi(a).c_str(), rigaDi(b).c_str());
}

std::string codiceFiscale(int i) {
    return kal::generatore::codiceFiscaleLavoratore(i);
}

void Motore_Dichiarazione(benchmark::State& state) {
    const int lavoratori = static_cast<int>(state.range(0));
    Gestore gestore;
    MotoreEsportazioneXml m;
    m.ImpostaAscoltatore(&gestore);
    bool ok = false;
    m.CaricaMappa(KAL_SORGENTI "/data/lav/base/uniemens.xml", ok);
    if (!ok) {
        state.SkipWithError("mappa non caricata");
        return;
    }
    kal::toolbox::AISRecord* lav = m.RecordMappa(4);
    const std::string parziale = cartella() + "/EMensParziale.xml";
    for (auto _ : state) {
        std::string uscita = cartella() + "/motore.xml";
        m.ApriDocumento(uscita);
        m.EsportaSezione("DatiMittente", 5, ok);
        for (int i = 0; i < lavoratori; ++i) {
            if (i % LavoratoriPerAzienda == 0) {
                m.EsportaSezione("Azienda", 1, ok);
                for (const char* f : {"AnnoMeseDenuncia", "CFAzienda", "RagSocAzienda"})
                    m.EsportaSezione(f, 0, ok);
                m.EsportaSezione("PosContributiva", 1, ok);
                m.EsportaSezione("Composizione", 0, ok);
                m.EsportaSezione("Matricola", 0, ok);
            }
            lav->Campo("MTCFDIP")->ImpostaValore(codiceFiscale(i));
            lav->Campo("MTCOGN")->ImpostaValore("ROSSI");
            lav->Campo("MTNOME")->ImpostaValore("MARIO");
            // The worker's classification, place of work and contract, as a month's worker
            // record carries them (the same texts the baseline writes).
            for (const auto& [campo, sezione] : InquadramentoLavoratore)
                lav->Campo(campo)->ImpostaValore(Testi.at(sezione));
            m.EsportaSezione("DenunciaIndividuale", 5, ok);
            if ((i + 1) % LavoratoriPerAzienda == 0 || i + 1 == lavoratori) {
                m.EsportaSezione("DenunciaAziendale", 5, ok);
                m.AccodaParziale(parziale, ok);
            }
        }
        if (!m.SalvaDocumento()) state.SkipWithError("salvataggio fallito");
        m.ChiudiDocumento();
    }
    conserva("motore", lavoratori, cartella() + "/motore.xml");
    state.counters["lavoratore"] = benchmark::Counter(
        lavoratori, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The declaration the engine opens its files with.
constexpr const char* DichiarazioneMotore = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Collects what pugixml writes, each line break as CR LF, as the engine lays its files out.
struct ScrittoreCrLf : pugi::xml_writer {
    std::string testo;
    void write(const void* dati, size_t n) override {
        const char* p = static_cast<const char*>(dati);
        const char* fine = p + n;
        while (p < fine) {
            const void* a = std::memchr(p, '\n', static_cast<size_t>(fine - p));
            const char* riga = a != nullptr ? static_cast<const char*>(a) : fine;
            testo.append(p, riga);
            if (riga == fine) break;
            testo.append("\r\n");
            p = riga + 1;
        }
    }
};

void Pugixml_Dichiarazione(benchmark::State& state) {
    const int lavoratori = static_cast<int>(state.range(0));
    const auto foglia = [](pugi::xml_node padre, const char* nome, const std::string& testo) {
        padre.append_child(nome).text().set(testo.c_str());
    };
    const auto testo = [](const char* nome) { return Testi.at(nome); };
    for (auto _ : state) {
        pugi::xml_document doc;
        pugi::xml_node radice = doc.append_child("DenunceMensili");
        pugi::xml_node mitt = radice.append_child("DatiMittente");
        mitt.append_attribute("Tipo").set_value("1");
        for (const char* f :
             {"CFPersonaMittente", "RagSocMittente", "CFMittente", "CFSoftwarehouse", "SedeINPS"})
            foglia(mitt, f, testo(f));
        pugi::xml_node pos;
        for (int i = 0; i < lavoratori; ++i) {
            if (i % LavoratoriPerAzienda == 0) {
                pugi::xml_node az = radice.append_child("Azienda");
                for (const char* f : {"AnnoMeseDenuncia", "CFAzienda", "RagSocAzienda"})
                    foglia(az, f, testo(f));
                pos = az.append_child("PosContributiva");
                pos.append_attribute("Composizione").set_value("00");
                foglia(pos, "Matricola", testo("Matricola"));
            }
            pugi::xml_node den = pos.append_child("DenunciaIndividuale");
            foglia(den, "CFLavoratore", codiceFiscale(i));
            foglia(den, "Cognome", "ROSSI");
            foglia(den, "Nome", "MARIO");
            for (const char* f : {"Qualifica1", "Qualifica2", "Qualifica3", "TipoContribuzione",
                                  "CodiceComune", "CodiceContratto"})
                foglia(den, f, testo(f));
            pugi::xml_node dati = den.append_child("DatiRetributivi");
            for (const char* f : {"TipoLavoratore", "Imponibile", "Contributo", "GiorniRetribuiti"})
                foglia(dati, f, testo(f));
            if ((i + 1) % LavoratoriPerAzienda == 0 || i + 1 == lavoratori) {
                pugi::xml_node da = pos.append_child("DenunciaAziendale");
                for (const char* f : {"TrattQuotaLav", "NumLavoratori", "ForzaAziendale"})
                    foglia(da, f, testo(f));
                pugi::xml_node q = da.append_child("DatiQuadraturaRetrContr");
                for (const char* f : {"NumDenIndiv", "TotaleADebito", "TotaleACredito"})
                    foglia(q, f, testo(f));
            }
        }
        // The engine's file: its declaration, then the document indented by two spaces with
        // CR LF breaks and none after the last element.
        ScrittoreCrLf w;
        w.testo = DichiarazioneMotore;
        doc.save(w, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
        if (w.testo.ends_with("\r\n")) w.testo.resize(w.testo.size() - 2);
        // Saved as the engine saves a declaration: a temporary file of the folder, synced, then
        // renamed over the old one.
        const std::string file = cartella() + "/pugixml.xml";
        std::string temporaneo = file + ".XXXXXX";
        const int fd = ::mkstemp(temporaneo.data());
        if (fd < 0) {
            state.SkipWithError("file temporaneo non creato");
            return;
        }
        const bool scritto =
            ::write(fd, w.testo.data(), w.testo.size()) == static_cast<ssize_t>(w.testo.size()) &&
            ::fsync(fd) == 0;
        ::close(fd);
        if (!scritto || ::rename(temporaneo.c_str(), file.c_str()) != 0) {
            ::unlink(temporaneo.c_str());
            state.SkipWithError("salvataggio fallito");
            return;
        }
    }
    conserva("pugixml", lavoratori, cartella() + "/pugixml.xml");
    state.counters["lavoratore"] = benchmark::Counter(
        lavoratori, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

#define PROVA(nome) BENCHMARK(nome)->Arg(100)->Arg(1000)->Repetitions(5)->ReportAggregatesOnly(true)
PROVA(Motore_Dichiarazione)->Unit(benchmark::kMillisecond);
PROVA(Pugixml_Dichiarazione)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RaccoltaTempi raccolta;
    benchmark::RunSpecifiedBenchmarks(&raccolta);
    auto& t = raccolta.tempi;
    std::printf("\nDichiarazione UniEmens (motore di esportazione / pugixml da solo):\n");
    for (const char* n : {"100", "1000"}) {
        const std::string mo = std::string("Motore_Dichiarazione/") + n;
        const std::string pu = std::string("Pugixml_Dichiarazione/") + n;
        if (t.count(mo) && t.count(pu) && t[pu] > 0)
            std::printf("  %5s lavoratori: %8.1f us/lavoratore contro %6.1f, rapporto %.2f\n", n,
                        t[mo] * 1e6 / std::stoi(n), t[pu] * 1e6 / std::stoi(n), t[mo] / t[pu]);
    }
    std::printf("\nDocumenti scritti (devono essere gli stessi):\n");
    for (const int n : {100, 1000})
        confronta(n);
    std::filesystem::remove_all(cartella());
    benchmark::Shutdown();
    return 0;
}
