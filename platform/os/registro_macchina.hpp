#pragma once
// The machine's key store, standing where the system registry stood: keys under a root ("
// HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER", ...) with typed values. Each root is one file
// "<root>.ini" of the store's folder ($KAL_REGISTRO_MACCHINA, else /var/lib/kal/registro): a
// "[key path]" section per key (backslashes as written, letter case ignored), "name=value" lines
// under it for text values; a value of another type is a line "name<US><type>=<data>", the
// type's number after a unit separator (0x1F, never part of a name): expandable texts as
// written, integers and byte lists as hexadecimal bytes in their stored order. Every write saves
// the file whole through a temporary file renamed over it, with owner-only permissions, under a
// lock on the file, so two writers never lose each other's keys.
//
// `cRegistry` keeps the registry object's members: set the root, key and value, then read or
// write the value, test, create or delete the key, list its values and subkeys.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace kal::os {

inline constexpr std::uint32_t HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr std::uint32_t HKEY_CURRENT_USER = 0x80000001u;
inline constexpr std::uint32_t HKEY_LOCAL_MACHINE = 0x80000002u;
inline constexpr std::uint32_t HKEY_USERS = 0x80000003u;
inline constexpr std::int32_t REG_SZ = 1;
inline constexpr std::int32_t REG_EXPAND_SZ = 2;
inline constexpr std::int32_t REG_BINARY = 3;
inline constexpr std::int32_t REG_DWORD = 4;
inline constexpr std::int32_t REG_DWORD_BIG_ENDIAN = 5;
inline constexpr std::int32_t REG_MULTI_SZ = 7;
// The error of a value that could not be written (also a type the store cannot write).
inline constexpr int ERRORE_SCRITTURA_REGISTRO = static_cast<int>(0x800469A9u);

// A value as the store gives it or takes it: a text, a 32-bit integer or a byte list.
using ValoreRegistro = std::variant<std::string, std::int32_t, std::vector<std::uint8_t>>;

// A failure of the key store: number 26001 for a key that cannot be created or deleted.
class ErroreRegistro : public std::runtime_error {
  public:
    ErroreRegistro(int numero, const std::string& sorgente, const std::string& descrizione)
        : std::runtime_error(descrizione), numero_(numero), sorgente_(sorgente) {}
    int Numero() const { return numero_; }
    const std::string& Sorgente() const { return sorgente_; }

  private:
    int numero_;
    std::string sorgente_;
};

// The folder of the store.
std::string fnCartellaRegistroMacchina();

class cRegistry {
  public:
    std::uint32_t ClassKey = 0;
    std::string SectionKey;
    std::string ValueKey;
    std::int32_t ValueType = 0;
    std::string Default;
    // The program's name, the source of the errors raised ("<program>.cRegistry").
    std::string Programma = "Kal";

    // True when the key exists; nothing is changed.
    bool KeyExists() const;
    // Creates the key (true), or raises 26001.
    bool CreateKey() const;
    // Deletes the key with its values; with `ricorsiva` its subkeys go with it, without it a key
    // with subkeys, or a store that cannot be written, raises 26001 "Failed to delete registry
    // Key: '<root>',Section: '<key>".
    bool DeleteKey(bool ricorsiva = false) const;
    // The value as text (an integer in decimal digits, a byte list as its bytes), or `Default`
    // when the key or the value is absent.
    std::string Value() const;
    // The value with its type, which goes into `ValueType`: a text (an expandable one with its
    // %NAME% references replaced from the environment; a multi-string with a NUL after each
    // string), a 32-bit integer (a big-endian one with its bytes reversed) or a byte list.
    // A missing key or value gives `Default` and leaves `ValueType` as it was.
    ValoreRegistro ValoreTipizzato();
    // Stores the value as text (creating the key); raises 26001 when it cannot be stored.
    void ImpostaValore(const std::string& valore) const;
    // Stores the value by `ValueType`: 1 and 2 as text (expandable when a "%" is followed two or
    // more characters further on by another), 3 a byte list (any other value raises 26001 with
    // no description), 4 and 5 an integer as a 4-byte integer of type 4 (a value of another kind
    // is not written, without error); any other type writes nothing and raises 0x800469A9, as a
    // store that cannot be written does.
    void ImpostaValoreTipizzato(const ValoreRegistro& valore) const;
    // Deletes the value `ValueKey`; raises 26001 when the key or the value is not there.
    bool DeleteValue() const;
    // The names of the key's values, and of its direct subkeys, in their order; always true (a
    // missing key gives none).
    bool EnumerateValues(std::vector<std::string>& nomi, std::int32_t& quanti) const;
    bool EnumerateSections(std::vector<std::string>& nomi, std::int32_t& quanti) const;
    // The first direct subkey whose name holds `parte` (letter case kept); empty when none does.
    std::string FindInEnumerateSections(const std::string& parte) const;
};

}  // namespace kal::os
