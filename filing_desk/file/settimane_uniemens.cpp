#include "filing_desk/file/settimane_uniemens.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <vector>

namespace kal::desk {

namespace {

// The field of an occurrence: the name with its number ("TRPROSET3"), and with the number of the
// repetition within it ("TRCODEVE3_2"). Built piece by piece: one for every week's event.
std::string nomeOccorrenza(std::string_view base, int n, int i = 0) {
    // Laid out in place, then made a text once; room for the name and two numbers.
    char nome[64];
    constexpr std::size_t Numeri = 24;
    if (base.size() > sizeof nome - Numeri) {
        std::string lungo = std::string(base) + std::to_string(n);
        if (i > 0) lungo += "_" + std::to_string(i);
        return lungo;
    }
    std::copy_n(base.data(), base.size(), nome);
    char* fine = std::to_chars(nome + base.size(), nome + sizeof nome, n).ptr;
    if (i > 0 && fine < nome + sizeof nome) {
        *fine++ = '_';
        fine = std::to_chars(fine, nome + sizeof nome, i).ptr;
    }
    return std::string(nome, fine);
}

// The fields of one name's occurrences ("TRCODEVE" week n, event i) by their index, found by name
// at the first use and kept for the records of the same fields: thousands of workers a month ask
// for the same few names. A record of other fields (another layout, or one that gained a field)
// finds them again by name; so does an occurrence beyond the table.
class Occorrenze {
  public:
    explicit Occorrenze(std::string_view base) : base_(base) {}
    const toolbox::RecordField* campo(const toolbox::AISRecord& r, int n, int i = 0) {
        const int indice = indiceIn(r, n, i);
        return indice < 0 ? nullptr : r.Campo(indice);
    }
    toolbox::RecordField* campo(toolbox::AISRecord& r, int n, int i = 0) {
        const int indice = indiceIn(r, n, i);
        return indice < 0 ? nullptr : r.Campo(indice);
    }

  private:
    // Weeks and events up to 19 in the layouts; beyond the table a name is looked up each time.
    static constexpr int NumeriN = 24;
    static constexpr int NumeriI = 24;
    static constexpr int Ignoto = -2;
    // A table for each of the last few sets of fields: the export takes its records from a
    // small stock, each of a structure of its own when its layout is made at run time.
    static constexpr std::size_t Tabelle = 4;
    struct Tabella {
        std::uint64_t identita = 0;  // no record's: the first use fills the table
        std::vector<int> indici;
    };

    std::vector<int>& tabellaDi(const toolbox::AISRecord& r) {
        const std::uint64_t identita = r.IdentitaCampi();
        for (Tabella& t : tabelle_)
            if (t.identita == identita) return t.indici;
        Tabella& nuova = tabelle_[prossima_];
        prossima_ = (prossima_ + 1) % Tabelle;
        nuova.identita = identita;
        nuova.indici.assign(std::size_t{NumeriN} * NumeriI, Ignoto);
        return nuova.indici;
    }

    int indiceIn(const toolbox::AISRecord& r, int n, int i) {
        if (n < 0 || n >= NumeriN || i < 0 || i >= NumeriI)
            return r.IndiceCampo(nomeOccorrenza(base_, n, i));
        int& indice = tabellaDi(r)[static_cast<std::size_t>(n * NumeriI + i)];
        if (indice == Ignoto) indice = r.IndiceCampo(nomeOccorrenza(base_, n, i));
        return indice;
    }

    std::string_view base_;
    std::array<Tabella, Tabelle> tabelle_{};
    std::size_t prossima_ = 0;
};

// Whether the source field, copied into `d`, leaves it empty: no field, or an empty one of the
// same type (an empty number copied into a text would write its zero).
bool vuotoComeCampo(const toolbox::RecordField* s, const toolbox::RecordField& d) {
    return s == nullptr || (s->Tipo() == d.Tipo() && s->Vuoto());
}

// The working record's field takes the source field's value (empty when the source has none).
// An empty field of the same type empties it without its value made a text and read back.
void copiaCampo(toolbox::RecordField* d, const toolbox::RecordField* s) {
    if (d == nullptr) return;
    if (vuotoComeCampo(s, *d))
        d->Svuota();
    else
        d->ImpostaValore(s->Valore());
}

bool esporta(xml::MotoreEsportazioneXml& motore, const std::string& nome, int modo) {
    bool esito = false;
    motore.EsportaSezione(nome, modo, esito);
    return esito;
}

std::string testo(const toolbox::RecordField* c) {
    return c != nullptr ? c->Valore() : std::string();
}

std::string testo(const toolbox::AISRecord& record, const std::string& campo) {
    return testo(record.Campo(campo));
}

}  // namespace

void sbEsportaSettimana(xml::MotoreEsportazioneXml& motore, const toolbox::AISRecord& sorgente,
                        std::string_view suffisso, int n) {
    thread_local Occorrenze progressivi("TRPROSET");
    thread_local Occorrenze coperture("TRTIPCOP");
    thread_local Occorrenze eventi("TRCODEVE");
    const auto* numero = progressivi.campo(sorgente, n);
    if (numero == nullptr || numero->Vuoto()) return;
    auto* paga = motore.RecordMappa(5);
    if (paga == nullptr) return;
    const std::string s(suffisso);
    esporta(motore, "Settimana" + s, 0);
    copiaCampo(paga->Campo("TRPROSET1"), numero);
    esporta(motore, "IdSettimana" + s, 0);
    copiaCampo(paga->Campo("TRTIPCOP1"), coperture.campo(sorgente, n));
    esporta(motore, "TipoCopertura" + s, 0);
    const std::string evento = "CodiceEventoSett" + s;
    if (s != "CIG") {
        const auto* sezione = motore.Mappa().Sezione(evento);
        const int quanti = sezione != nullptr ? sezione->NumeroOccorrenze() : 0;
        // The working record's field stays the same for every event of the week.
        toolbox::RecordField* codice = paga->Campo("TRCODEVE1_1");
        for (int i = 1; i <= quanti; ++i) {
            // A week has an event or two of its many slots: an empty slot is no element, and
            // is passed over without its emptiness copied and asked of the engine again.
            const toolbox::RecordField* posto = eventi.campo(sorgente, n, i);
            if (codice != nullptr && vuotoComeCampo(posto, *codice)) continue;
            copiaCampo(codice, posto);
            if (motore.SezioneVuota(*sezione)) continue;
            esporta(motore, evento, 0);
        }
        // The working record's field ends as the week's last slot leaves it.
        if (quanti > 0) copiaCampo(codice, eventi.campo(sorgente, n, quanti));
        return;
    }
    for (const std::string& codice :
         fnCodiciEventoSettimanaCIG(testo(eventi.campo(sorgente, n, 1)))) {
        if (auto* c = paga->Campo("TRCODEVE1_1"); c != nullptr) c->ImpostaValore(codice);
        esporta(motore, evento, 0);
    }
}

std::vector<std::string> fnCodiciEventoSettimanaCIG(std::string_view codice) {
    if (codice == "CGO" || codice == "CGS" || codice == "CGD" || codice == "SOL")
        return {std::string(codice)};
    if (codice == "COS") return {"CGO", "CGS"};
    return {};
}

bool fnCodiceDifferenzaAccredito(std::string_view codice) {
    const std::string_view inizio = codice.substr(0, 2);
    return !(inizio == "MB" || inizio == "PB" || inizio == "TB" || codice == "QB5" ||
             codice == "XB3");
}

std::vector<std::string> sbEsportaDifferenzeAccredito(xml::MotoreEsportazioneXml& motore,
                                                      const xml::SezioneEsportazione& sezione,
                                                      const toolbox::AISRecord& sorgente,
                                                      bool sportivo) {
    constexpr std::string_view radice = "DifferenzeAccredito";
    const std::string& nome = sezione.Nome();
    const std::string suffisso = nome.size() > radice.size() ? nome.substr(radice.size()) : "";
    std::vector<std::string> senzaImporto;
    auto* paga = motore.RecordMappa(5);
    if (paga == nullptr) return senzaImporto;
    // The working record's fields stay the same for every occurrence.
    toolbox::RecordField* evento = paga->Campo("TRACCEVE1");
    toolbox::RecordField* diff = paga->Campo("TRACCDIF1");
    toolbox::RecordField* settimane = paga->Campo("TRACCSET1");
    thread_local Occorrenze eventi("TRACCEVE");
    thread_local Occorrenze differenze("TRACCDIF");
    thread_local Occorrenze accrediti("TRACCSET");
    for (int i = 1; i <= sezione.NumeroOccorrenze(); ++i) {
        const toolbox::RecordField* campoEvento = eventi.campo(sorgente, i);
        copiaCampo(evento, campoEvento);
        if (diff != nullptr) diff->Svuota();
        if (settimane != nullptr) settimane->Svuota();
        const bool differenza = fnCodiceDifferenzaAccredito(testo(campoEvento));
        if (differenza)
            copiaCampo(diff, differenze.campo(sorgente, i));
        else
            copiaCampo(settimane, accrediti.campo(sorgente, i));
        if (motore.SezioneVuota(sezione)) continue;
        if (differenza && (diff == nullptr || diff->Vuoto() || diff->Decimale().zero())) {
            senzaImporto.push_back(testo(campoEvento));
            continue;
        }
        esporta(motore, nome, 0);
        esporta(motore, "CodiceEventoDiff" + suffisso, 0);
        if (differenza)
            esporta(motore, "DiffAccredito" + suffisso, 0);
        else if (suffisso.starts_with("Retr") && sportivo)
            esporta(motore, "GiorniAccredito" + suffisso, 0);
        else
            esporta(motore, "SettAccredito" + suffisso, 0);
    }
    return senzaImporto;
}

void sbEsportaPartite(xml::MotoreEsportazioneXml& motore, const xml::SezioneEsportazione& sezione,
                      const toolbox::AISRecord& sorgente) {
    auto* estero = motore.RecordMappa(6);
    if (estero == nullptr) return;
    // The source's fields and the working record's, apart: the two may be of other layouts.
    thread_local std::array<Occorrenze, 4> campi{Occorrenze("TPESTTIP"), Occorrenze("TPESTIMPONIB"),
                                                 Occorrenze("TPESTTIPIMP"),
                                                 Occorrenze("TPESTCONEST")};
    thread_local std::array<Occorrenze, 4> primi = campi;
    for (int i = 1; i <= sezione.NumeroOccorrenze(); ++i) {
        for (std::size_t c = 0; c < campi.size(); ++c)
            copiaCampo(primi[c].campo(*estero, 1), campi[c].campo(sorgente, i));
        if (motore.SezioneVuota(sezione)) continue;
        esporta(motore, sezione.Nome(), 0);
        for (const char* figlio :
             {"TipoContribuzioneEstero", "ImponibilePart", "TipoImp", "ContributoEstero"})
            esporta(motore, figlio, 0);
    }
}

std::vector<std::string> fnCodiciAutorizzazione(const toolbox::AISRecord& atele) {
    std::string uniti;
    for (int i = 1; i <= 4; ++i)
        uniti += testo(atele, fmt::format("ATCODAUT{}", i));
    std::vector<std::string> codici;
    for (std::size_t i = 0; i < uniti.size(); i += 2)
        codici.push_back(uniti.substr(i, 2));
    return codici;
}

void sbEsportaCodiciAutorizzazione(xml::MotoreEsportazioneXml& motore,
                                   const xml::SezioneEsportazione& sezione,
                                   const toolbox::AISRecord& atele) {
    auto* azienda = motore.RecordMappa(3);
    if (azienda == nullptr) return;
    for (const std::string& codice : fnCodiciAutorizzazione(atele)) {
        if (auto* c = azienda->Campo("ATCODAUT1"); c != nullptr) c->ImpostaValore(codice);
        esporta(motore, sezione.Nome(), 0);
    }
}

}  // namespace kal::desk
