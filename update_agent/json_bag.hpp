#pragma once
// The agent's in-memory JSON document: one bag is an object (named members in insertion order)
// or an array (values by position), and a value may itself be a bag. `JSON()` writes the tree
// out in the agent's exact layout (four-space indent, "name":value, CR LF line breaks, its own
// set of \u escapes) and `ImpostaJSON` reads RFC 8259 text into it. Texts are UTF-8 here; the
// escapes and the reader's positions work on their UTF-16 code units, as the state file's
// readers expect.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kal::update {

class JsonBag;

// A failure of the bag: the number (5 misuse, 6 number conversion, 13 malformed text, 51 value
// that cannot be written, 94 null key), the source "JsonBag" and the description.
class ErroreJsonBag : public std::runtime_error {
  public:
    ErroreJsonBag(int numero, const std::string& descrizione)
        : std::runtime_error(descrizione), numero_(numero) {}
    int Numero() const { return numero_; }
    static constexpr const char* Sorgente = "JsonBag";

  private:
    int numero_;
};

struct JsonVuoto {};  // an empty value, written null
struct JsonNull {};
// A number read with `DecimalMode` on: kept as its text, which reads back to the same value.
struct JsonDecimale {
    std::string testo;
};
// A value kind the bag cannot write (a date, a list), with its type code for the message.
struct JsonNonScrivibile {
    int tipo;
};

using JsonValore =
    std::variant<JsonVuoto, JsonNull, bool, std::int16_t, std::int32_t, double, JsonDecimale,
                 std::string, std::shared_ptr<JsonBag>, JsonNonScrivibile>;

class JsonBag {
  public:
    bool Whitespace = false;

    std::int32_t Count() const { return static_cast<std::int32_t>(valori_.size()); }
    bool DecimalMode() const { return decimalMode_; }
    void DecimalMode(bool valore) { decimalMode_ = valore; }
    bool IsArray() const { return isArray_; }
    void IsArray(bool valore);

    // Reading by member name (object bags) or by 1-based position (both kinds).
    const JsonValore& Item(std::string_view nome) const;
    const JsonValore& Item(std::int32_t posizione) const;
    // Writing by name (object bags: a present name moves to the end), by position (array bags:
    // replaces, or appends above `Count`) or appending with a null key (array bags).
    void Item(std::string_view nome, JsonValore valore);
    void Item(std::int32_t posizione, JsonValore valore);
    void Aggiungi(JsonValore valore);

    std::string JSON() const;
    void ImpostaJSON(std::string_view testo);

    std::string Name(std::int32_t indice) const;
    std::vector<std::string> Version() const { return {"1.7"}; }
    std::shared_ptr<JsonBag> AddNewArray(std::string_view nome);
    std::shared_ptr<JsonBag> AddNewObject(std::string_view nome);
    void Clear();
    bool Exists(std::string_view nome) const;
    bool Exists(std::int32_t numero) const;
    // The member names in order; arrays are walked by position.
    std::vector<std::string> NewEnum() const;
    void Remove(std::string_view nome);
    void Remove(std::int32_t posizione);

  private:
    friend class LettoreJson;
    friend class ScrittoreJson;

    std::vector<std::string> nomi_;
    std::vector<JsonValore> valori_;
    bool isArray_ = false;
    bool decimalMode_ = false;
};

}  // namespace kal::update
