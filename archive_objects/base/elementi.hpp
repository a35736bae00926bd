#pragma once
// The item collection (`cItms` of `ItemRecord`) that a load fills with copies of the records it
// takes, and the message collection (`cMsgs` of `MessageRecord`) that validation fills.
//
// Items are kept in the order they were added, with or without a key; a key added again keeps the
// first item under that key for look-ups, while both stay in the walk. Message levels are bits:
// 1 a warning, 2 a blocking error; `Types` is the union of the levels held.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kal::archivi {

class ItemRecord {
  public:
    const std::string& Key() const { return chiave_; }
    void ImpostaKey(std::string chiave) { chiave_ = std::move(chiave); }
    const std::string& Buffer() const { return buffer_; }
    void ImpostaBuffer(std::string buffer) { buffer_ = std::move(buffer); }
    // Two further texts, a number and a state the callers keep with the item ("NEW" marks an item
    // that is new); the link operations copy them from item to item.
    const std::string& Testo1() const { return testo1_; }
    void ImpostaTesto1(std::string t) { testo1_ = std::move(t); }
    const std::string& Testo2() const { return testo2_; }
    void ImpostaTesto2(std::string t) { testo2_ = std::move(t); }
    int32_t Numero() const { return numero_; }
    void ImpostaNumero(int32_t n) { numero_ = n; }
    const std::string& Stato() const { return stato_; }
    void ImpostaStato(std::string s) { stato_ = std::move(s); }

  private:
    std::string chiave_;
    std::string buffer_;
    std::string testo1_, testo2_;
    int32_t numero_ = 0;
    std::string stato_;
};

class cItms {
  public:
    using Elemento = std::shared_ptr<ItemRecord>;

    // Adds the item; with an empty key it is kept without key.
    void Add(Elemento item, const std::string& chiave = {});
    // Adds the item under its key before the item kept under `primaDi` (at the end when there
    // is none); raises std::invalid_argument when the key is already kept.
    void AddPrimaDi(Elemento item, const std::string& chiave, const std::string& primaDi);
    // The item added under that key; null when there is none.
    Elemento Item(const std::string& chiave) const;
    // The item at that place of the walk (0-based); null outside.
    Elemento Item(std::size_t posizione) const;
    // Removes the item kept under that key from the look-ups and from the walk.
    void Remove(const std::string& chiave);
    int32_t Count() const { return static_cast<int32_t>(elementi_.size()); }
    void Clear();

    auto begin() const { return elementi_.begin(); }
    auto end() const { return elementi_.end(); }

  private:
    std::vector<Elemento> elementi_;
    std::map<std::string, Elemento> perChiave_;
};

class MessageRecord {
  public:
    const std::string& Key() const { return chiave_; }
    void ImpostaKey(std::string chiave) { chiave_ = std::move(chiave); }
    // The record field the message is about (the name `GetMacro` gives).
    const std::string& Campo() const { return campo_; }
    void ImpostaCampo(std::string campo) { campo_ = std::move(campo); }
    const std::string& Testo() const { return testo_; }
    void ImpostaTesto(std::string testo) { testo_ = std::move(testo); }
    // The level: 1 warning, 2 blocking error.
    int32_t Tipo() const { return tipo_; }
    void ImpostaTipo(int32_t tipo) { tipo_ = tipo; }

  private:
    std::string chiave_;
    std::string campo_;
    std::string testo_;
    int32_t tipo_ = 0;
};

// The level that marks a blocking message.
inline constexpr int32_t LIVELLO_BLOCCANTE = 2;
inline constexpr int32_t LIVELLO_AVVISO = 1;

class cMsgs {
  public:
    using Elemento = std::shared_ptr<MessageRecord>;

    void Add(Elemento messaggio, const std::string& chiave = {});
    void Clear() { messaggi_.clear(); }
    int32_t Count() const { return static_cast<int32_t>(messaggi_.size()); }
    // The union of the levels of the messages held.
    int32_t Types() const;
    Elemento Item(std::size_t posizione) const;
    // Removes the item kept under that key from the look-ups and from the walk.
    void Remove(const std::string& chiave);

    auto begin() const { return messaggi_.begin(); }
    auto end() const { return messaggi_.end(); }

  private:
    std::vector<Elemento> messaggi_;
};

// A cross index of codes (companies to the codes they use, codes to the companies using them):
// outer entries in the order first met, each with its values ascending and each value once.
using Movimentati = std::vector<std::pair<int32_t, std::vector<int32_t>>>;
// Enters `valore` under `chiave`, making the entry when missing; a value already there stays once.
void sbAggiungi(Movimentati& collezione, int32_t chiave, int32_t valore);

}  // namespace kal::archivi
