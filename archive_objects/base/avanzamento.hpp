#pragma once
// The progress object (`cProgress`) and the link object (`cLinkObject`) that the archive classes
// drive while they load records or walk their items.
//
// A run started with `Run` raises `Start` synchronously to the handlers that listen to the
// progress object and returns when they have returned; the handler that does the work stores its
// result in `Result`. The link object tells its listeners each step of a load and lets them take,
// skip or stop each record (0 take, -1 stop, any other value skip).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kal::archivi {

class ItemRecord;
class MessageRecord;

class cProgress {
  public:
    using GestoreStart = std::function<void(const std::string& testo)>;

    // Whether the progress display is shown: a class runs its loads through its own progress
    // object only while it is.
    bool Visible() const { return visibile_; }
    void ImpostaVisible(bool visibile) { visibile_ = visibile; }

    // Starts a run labelled `testo`: `Start` reaches every handler before Run returns.
    void Run(const std::string& testo, const void* proprietario = nullptr);
    std::optional<int32_t> Result() const { return risultato_; }
    void ImpostaResult(std::optional<int32_t> risultato) { risultato_ = risultato; }

    // Whether the user asked to stop the run in progress (a walk ends before its next element).
    bool Annullato() const { return annullato_; }
    void ImpostaAnnullato(bool annullato) { annullato_ = annullato; }

    // Lines 1 (title), 2 (subtitle) and 3 (the element in hand) of the display.
    void SetText(int riga, std::string testo);
    const std::string& Testo(int riga) const;
    // The runs started so far, in order.
    const std::vector<std::string>& Corse() const { return corse_; }

    // A handler of `Start`; the number given back removes it.
    int AscoltaStart(GestoreStart gestore);
    void SmettiStart(int numero);

  private:
    bool visibile_ = false;
    bool annullato_ = false;
    std::optional<int32_t> risultato_;
    std::array<std::string, 3> righe_{};
    std::vector<std::string> corse_;
    std::vector<std::pair<int, GestoreStart>> gestori_;
    int prossimo_ = 1;
};

// A listener of the link object: each member has a default that leaves the answer alone.
class AscoltatoreLink {
  public:
    virtual ~AscoltatoreLink() = default;
    virtual void StartLoad(const std::string& idLoad) {}
    // The listener may change the item key the record will be taken under.
    virtual void OnLoad(const std::string& idLoad, int& azione, std::string& chiave) {}
    virtual void RecordLoaded(const std::string& idLoad, const std::string& chiave) {}
    virtual void EndLoad(const std::string& idLoad) {}
    virtual void StartLoadItems(const std::string& idLoad) {}
    virtual void OnLoadItem(const std::string& idLoad, int& azione, ItemRecord& item) {}
    virtual void EndLoadItems(const std::string& idLoad) {}
    virtual void OnOperation(int& operazione) {}
    virtual void OnMessage(MessageRecord& messaggio, int& risposta) {}
};

class cLinkObject {
  public:
    void StartLoad(const std::string& idLoad);
    void CheckLoad(const std::string& idLoad, int& azione, std::string& chiave);
    void RecordLoaded(const std::string& idLoad, const std::string& chiave);
    void EndLoad(const std::string& idLoad);
    void StartLoadItems(const std::string& idLoad);
    void CheckLoadItem(const std::string& idLoad, int& azione, ItemRecord& item);
    void EndLoadItems(const std::string& idLoad);
    // The operation `IsValid` is about to check.
    void ImpostaOperation(int operazione);
    int Operation() const { return operazione_; }
    void CheckMessage(MessageRecord& messaggio, int& risposta);

    // Listeners in the order they were added; the caller keeps each alive while it listens.
    void Aggiungi(AscoltatoreLink& ascoltatore);
    void Rimuovi(AscoltatoreLink& ascoltatore);

  private:
    std::vector<AscoltatoreLink*> ascoltatori_;
    int operazione_ = 0;
};

}  // namespace kal::archivi
