#include "filing_desk/file/settimane_uniemens.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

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

// The working record's field takes the source field's value (empty when the source has none).
void copiaCampo(toolbox::RecordField* d, const toolbox::AISRecord& sorgente,
                const std::string& campoSorgente) {
    if (d == nullptr) return;
    const auto* s = sorgente.Campo(campoSorgente);
    if (s == nullptr)
        d->Svuota();
    else
        d->ImpostaValore(s->Valore());
}

void copiaCampo(toolbox::AISRecord& destinazione, std::string_view campo,
                const toolbox::AISRecord& sorgente, const std::string& campoSorgente) {
    copiaCampo(destinazione.Campo(campo), sorgente, campoSorgente);
}

bool esporta(xml::MotoreEsportazioneXml& motore, const std::string& nome, int modo) {
    bool esito = false;
    motore.EsportaSezione(nome, modo, esito);
    return esito;
}

int occorrenze(xml::MotoreEsportazioneXml& motore, const std::string& nome) {
    const auto* sezione = motore.Mappa().Sezione(nome);
    return sezione != nullptr ? sezione->NumeroOccorrenze() : 0;
}

std::string testo(const toolbox::AISRecord& record, const std::string& campo) {
    const auto* c = record.Campo(campo);
    return c != nullptr ? c->Valore() : std::string();
}

}  // namespace

void sbEsportaSettimana(xml::MotoreEsportazioneXml& motore, const toolbox::AISRecord& sorgente,
                        std::string_view suffisso, int n) {
    const auto* numero = sorgente.Campo(nomeOccorrenza("TRPROSET", n));
    if (numero == nullptr || numero->Vuoto()) return;
    auto* paga = motore.RecordMappa(5);
    if (paga == nullptr) return;
    const std::string s(suffisso);
    esporta(motore, "Settimana" + s, 0);
    copiaCampo(*paga, "TRPROSET1", sorgente, nomeOccorrenza("TRPROSET", n));
    esporta(motore, "IdSettimana" + s, 0);
    copiaCampo(*paga, "TRTIPCOP1", sorgente, nomeOccorrenza("TRTIPCOP", n));
    esporta(motore, "TipoCopertura" + s, 0);
    const std::string evento = "CodiceEventoSett" + s;
    if (s != "CIG") {
        const int quanti = occorrenze(motore, evento);
        // The working record's field stays the same for every event of the week.
        toolbox::RecordField* codice = paga->Campo("TRCODEVE1_1");
        for (int i = 1; i <= quanti; ++i) {
            copiaCampo(codice, sorgente, nomeOccorrenza("TRCODEVE", n, i));
            esporta(motore, evento, 0);
        }
        return;
    }
    for (const std::string& codice :
         fnCodiciEventoSettimanaCIG(testo(sorgente, nomeOccorrenza("TRCODEVE", n, 1)))) {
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
    for (int i = 1; i <= sezione.NumeroOccorrenze(); ++i) {
        const std::string campoEvento = nomeOccorrenza("TRACCEVE", i);
        copiaCampo(evento, sorgente, campoEvento);
        if (diff != nullptr) diff->Svuota();
        if (settimane != nullptr) settimane->Svuota();
        const bool differenza = fnCodiceDifferenzaAccredito(testo(sorgente, campoEvento));
        if (differenza)
            copiaCampo(diff, sorgente, nomeOccorrenza("TRACCDIF", i));
        else
            copiaCampo(settimane, sorgente, nomeOccorrenza("TRACCSET", i));
        if (motore.SezioneVuota(sezione)) continue;
        if (differenza && (diff == nullptr || diff->Vuoto() || diff->Decimale().zero())) {
            senzaImporto.push_back(testo(sorgente, campoEvento));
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
    for (int i = 1; i <= sezione.NumeroOccorrenze(); ++i) {
        for (const char* campo : {"TPESTTIP", "TPESTIMPONIB", "TPESTTIPIMP", "TPESTCONEST"})
            copiaCampo(*estero, nomeOccorrenza(campo, 1), sorgente, nomeOccorrenza(campo, i));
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
