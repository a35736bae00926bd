/*
 * Runs progress handlers synchronously and relays the steps of a load to listeners. `Run` logs the
 * label and calls the registered handlers before it returns; the link object walks `ascoltatori_`
 * in the order of registration. Answers come back through reference parameters that one listener
 * after another may rewrite, so the last writer decides.
 */
#include "archive_objects/base/avanzamento.hpp"

#include <algorithm>

namespace kal::archivi {

// The label enters `corse_` first, so a handler that reads `Corse` already finds its own run
// there.
void cProgress::Run(const std::string& testo, const void*) {
    corse_.push_back(testo);
    // A handler may remove itself or add another while it runs: walk a copy.
    const auto gestori = gestori_;
    // Because of the copy, a handler removed during this run is still called, and one added waits
    // for the next run.
    for (const auto& [numero, gestore] : gestori)
        gestore(testo);
}

void cProgress::SetText(int riga, std::string testo) {
    if (riga >= 1 && riga <= 3) righe_[static_cast<std::size_t>(riga - 1)] = std::move(testo);
}

const std::string& cProgress::Testo(int riga) const {
    // Static, because the caller receives a reference that must outlive this call.
    static const std::string vuoto;
    if (riga < 1 || riga > 3) return vuoto;
    return righe_[static_cast<std::size_t>(riga - 1)];
}

int cProgress::AscoltaStart(GestoreStart gestore) {
    const int numero = prossimo_++;
    gestori_.emplace_back(numero, std::move(gestore));
    return numero;
}

void cProgress::SmettiStart(int numero) {
    std::erase_if(gestori_, [numero](const auto& g) { return g.first == numero; });
}

void cLinkObject::StartLoad(const std::string& idLoad) {
    for (auto* a : ascoltatori_)
        a->StartLoad(idLoad);
}
void cLinkObject::CheckLoad(const std::string& idLoad, int& azione, std::string& chiave) {
    // A stop answer does not end the loop: later listeners still run and see `azione` and `chiave`
    // as the previous one left them.
    for (auto* a : ascoltatori_)
        a->OnLoad(idLoad, azione, chiave);
}
void cLinkObject::RecordLoaded(const std::string& idLoad, const std::string& chiave) {
    for (auto* a : ascoltatori_)
        a->RecordLoaded(idLoad, chiave);
}
void cLinkObject::EndLoad(const std::string& idLoad) {
    for (auto* a : ascoltatori_)
        a->EndLoad(idLoad);
}
void cLinkObject::StartLoadItems(const std::string& idLoad) {
    for (auto* a : ascoltatori_)
        a->StartLoadItems(idLoad);
}
void cLinkObject::CheckLoadItem(const std::string& idLoad, int& azione, ItemRecord& item) {
    for (auto* a : ascoltatori_)
        a->OnLoadItem(idLoad, azione, item);
}
void cLinkObject::EndLoadItems(const std::string& idLoad) {
    for (auto* a : ascoltatori_)
        a->EndLoadItems(idLoad);
}
void cLinkObject::ImpostaOperation(int operazione) {
    // Stored before the walk and then passed by reference, so a listener can change the member
    // itself and `Operation` returns the changed value.
    operazione_ = operazione;
    for (auto* a : ascoltatori_)
        a->OnOperation(operazione_);
}
void cLinkObject::CheckMessage(MessageRecord& messaggio, int& risposta) {
    for (auto* a : ascoltatori_)
        a->OnMessage(messaggio, risposta);
}

void cLinkObject::Aggiungi(AscoltatoreLink& ascoltatore) {
    if (std::find(ascoltatori_.begin(), ascoltatori_.end(), &ascoltatore) == ascoltatori_.end())
        ascoltatori_.push_back(&ascoltatore);
}
void cLinkObject::Rimuovi(AscoltatoreLink& ascoltatore) {
    std::erase(ascoltatori_, &ascoltatore);
}

}  // namespace kal::archivi
