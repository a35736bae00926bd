#include "testing/controlli/offset_numerici.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>

namespace kal::testing::controlli {

namespace {

bool carattereNome(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// What stands for the character literal '\0' in the scanned code: a text that ends at a place is
// a buffer of that length, not a record (`nome[LUNGHEZZA_NOME] = '\0'`).
constexpr char FINE_TESTO = '@';

// The text with comments, string and character literals blanked (line breaks kept), so that only
// code is scanned; '\0' becomes FINE_TESTO.
std::string soloCodice(std::string_view s) {
    std::string t(s);
    for (std::size_t i = 0; i < t.size();) {
        if (t.compare(i, 2, "//") == 0) {
            while (i < t.size() && t[i] != '\n') t[i++] = ' ';
        } else if (t.compare(i, 2, "/*") == 0) {
            const std::size_t fine = t.find("*/", i + 2);
            const std::size_t f = fine == std::string::npos ? t.size() : fine + 2;
            for (; i < f; ++i)
                if (t[i] != '\n') t[i] = ' ';
        } else if (t[i] == 'R' && i + 1 < t.size() && t[i + 1] == '"' &&
                   (i == 0 || !carattereNome(t[i - 1]))) {
            // Raw string: R"delimiter( ... )delimiter"
            const std::size_t aperta = t.find('(', i + 2);
            if (aperta == std::string::npos) break;
            const std::string chiusura = ")" + t.substr(i + 2, aperta - i - 2) + "\"";
            const std::size_t fine = t.find(chiusura, aperta);
            const std::size_t f = fine == std::string::npos ? t.size() : fine + chiusura.size();
            for (; i < f; ++i)
                if (t[i] != '\n') t[i] = ' ';
        } else if (t[i] == '"' ||
                   (t[i] == '\'' &&
                    (i == 0 || !std::isxdigit(static_cast<unsigned char>(t[i - 1]))))) {
            // A quote after a hex digit is a digit separator (1'000), not a character literal.
            // A string keeps its quotes, so that a call naming its field ("DIP_ANNO") is told
            // from one giving an offset.
            if (t.compare(i, 4, "'\\0'") == 0) {
                t.replace(i, 4, std::string(" ") + FINE_TESTO + "  ");
                i += 4;
                continue;
            }
            const char q = t[i];
            if (q != '"') t[i] = ' ';
            ++i;
            while (i < t.size() && t[i] != q && t[i] != '\n') {
                if (t[i] == '\\' && i + 1 < t.size()) t[i++] = ' ';
                t[i++] = ' ';
            }
            if (i < t.size() && t[i] == q) {
                if (q != '"') t[i] = ' ';
                ++i;
            }
        } else {
            ++i;
        }
    }
    return t;
}

bool tipoIntero(const std::string& n) {
    static const std::set<std::string> tipi = {
        "int",      "long",     "short",   "unsigned", "size_t",  "int16_t", "int32_t", "int64_t",
        "uint8_t",  "uint16_t", "uint32_t", "uint64_t", "auto",   "ptrdiff_t"};
    return tipi.count(n) != 0;
}

struct Token {
    enum Tipo { Nome, Numero, Simbolo } tipo;
    std::string testo;
    int riga;
    bool intero = false;  // a name of an integer type
};

std::vector<Token> tokens(const std::string& t) {
    std::vector<Token> v;
    int riga = 1;
    for (std::size_t i = 0; i < t.size();) {
        const char c = t[i];
        if (c == '\n') {
            ++riga;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            std::size_t j = i;
            while (j < t.size() && (carattereNome(t[j]) || t[j] == '.' || t[j] == '\'')) ++j;
            v.push_back({Token::Numero, t.substr(i, j - i), riga});
            i = j;
        } else if (carattereNome(c)) {
            std::size_t j = i;
            while (j < t.size() && carattereNome(t[j])) ++j;
            std::string nome = t.substr(i, j - i);
            const bool intero = tipoIntero(nome);
            v.push_back({Token::Nome, std::move(nome), riga, intero});
            i = j;
        } else if (t.compare(i, 2, "::") == 0 || t.compare(i, 2, "->") == 0 ||
                   t.compare(i, 2, "++") == 0 || t.compare(i, 2, "+=") == 0) {
            v.push_back({Token::Simbolo, t.substr(i, 2), riga});
            i += 2;
        } else {
            v.push_back({Token::Simbolo, std::string(1, c), riga});
            ++i;
        }
    }
    return v;
}

bool simbolo(const std::vector<Token>& v, std::size_t i, const char* s) {
    if (i >= v.size() || v[i].tipo != Token::Simbolo) return false;
    const std::string& t = v[i].testo;
    // Symbols are one or two characters long.
    const std::size_t n = s[1] == '\0' ? 1 : 2;
    return t.size() == n && t[0] == s[0] && (n == 1 || t[1] == s[1]);
}

// The routines whose argument after the record is an offset, and the codec and copy calls inside
// which a number added to a record is an offset.
const std::set<std::string>& routineOffset() {
    static const std::set<std::string> r = {"intero", "decimale", "salvaDecimale"};
    return r;
}
const std::set<std::string>& chiamateCodifica() {
    static const std::set<std::string> r = {
        "caricaInt16", "caricaInt32", "salvaInt16", "salvaInt32", "carica",  "salva",
        "memcpy",      "memcmp",      "memset",     "memmove",    "strncpy", "string_view",
        "intero",      "decimale",    "salvaDecimale", "assign",  "append",  "compare"};
    return r;
}

bool nomeTesto(const std::vector<Token>& v, std::size_t i, const char* s) {
    return i < v.size() && v[i].tipo == Token::Nome && v[i].testo == s;
}

bool apre(const Token& t) {
    return t.tipo == Token::Simbolo && (t.testo == "(" || t.testo == "[" || t.testo == "{");
}
bool chiude(const Token& t) {
    return t.tipo == Token::Simbolo && (t.testo == ")" || t.testo == "]" || t.testo == "}");
}

// For each bracket, the index of the one that matches it; the size of the text when unmatched.
std::vector<std::size_t> accoppiamenti(const std::vector<Token>& v) {
    std::vector<std::size_t> a(v.size(), v.size());
    std::vector<std::size_t> aperte;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (apre(v[i])) {
            aperte.push_back(i);
        } else if (chiude(v[i]) && !aperte.empty()) {
            a[i] = aperte.back();
            a[aperte.back()] = i;
            aperte.pop_back();
        }
    }
    return a;
}

// The named integer constants of a text whose value is a number, or an expression of numbers and
// of such constants (the text's own or the included ones): name -> line of the definition, and
// the token index of each definition's name.
struct Definizioni {
    std::map<std::string, int> righe;
    std::set<std::size_t> indici;
};

Definizioni definizioniNumeriche(const std::vector<Token>& v, const CostantiNumeriche& note) {
    Definizioni d;
    std::map<std::string, int>& numeriche = d.righe;
    const auto nota = [&](const std::string& n) { return numeriche.count(n) || note.count(n); };
    bool aggiunte = true;
    while (aggiunte) {
        aggiunte = false;
        for (std::size_t i = 0; i + 2 < v.size(); ++i) {
            if (!v[i].intero) continue;
            // The qualifiers before the type: const or constexpr among them.
            bool costante = false;
            for (std::size_t k = i; k-- > 0 && v[k].tipo != Token::Simbolo;)
                if (v[k].testo == "const" || v[k].testo == "constexpr") costante = true;
            if (i >= 3 && simbolo(v, i - 1, "::") && v[i - 2].testo == "std")
                for (std::size_t k = i - 2; k-- > 0 && v[k].tipo != Token::Simbolo;)
                    if (v[k].testo == "const" || v[k].testo == "constexpr") costante = true;
            std::size_t n = i + 1;
            while (n < v.size() && v[n].intero) ++n;
            if (n < v.size() && v[n].tipo == Token::Nome && v[n].testo == "const") {
                costante = true;
                ++n;
            }
            if (!costante) continue;
            // Each declarator of the declaration (`constexpr int A = 1, B = A + 7;`): a name with
            // `= expression` or `{expression}`, up to the next comma or the closing semicolon. The
            // names count only when the declaration ends with a semicolon (not a parameter list).
            std::vector<std::size_t> candidati;
            std::size_t k = n;
            bool chiusa = false;
            while (k + 1 < v.size() && v[k].tipo == Token::Nome) {
                const std::size_t nome = k;
                const bool uguale = simbolo(v, k + 1, "=");
                if (!uguale && !simbolo(v, k + 1, "{")) break;
                bool soloNumeri = true, qualcheNumero = false;
                int profondita = 0;
                std::size_t e = k + 2;
                for (; e < v.size(); ++e) {
                    const Token& t = v[e];
                    if (t.tipo == Token::Simbolo) {
                        if (t.testo == "(" || t.testo == "[" || t.testo == "{") {
                            ++profondita;
                        } else if (t.testo == ")" || t.testo == "]" || t.testo == "}") {
                            if (profondita == 0) break;
                            --profondita;
                        } else if (profondita == 0 && (t.testo == "," || t.testo == ";")) {
                            break;
                        }
                    }
                    if (t.tipo == Token::Numero) {
                        qualcheNumero = true;
                    } else if (t.tipo == Token::Nome) {
                        // A namespace before a constant (`host::BUFFER_1 + 1356`).
                        if (simbolo(v, e + 1, "::")) continue;
                        if (!nota(t.testo)) soloNumeri = false;
                        else qualcheNumero = true;
                    } else if (t.testo != "+" && t.testo != "-" && t.testo != "*" &&
                               t.testo != "(" && t.testo != ")" && t.testo != "::") {
                        soloNumeri = false;
                    }
                }
                // The brace form ends at its closing brace; the declarator after it.
                if (!uguale && simbolo(v, e, "}")) ++e;
                if (soloNumeri && qualcheNumero && !numeriche.count(v[nome].testo))
                    candidati.push_back(nome);
                // Past the rest of a declarator that is not a plain number.
                for (int p = 0; e < v.size(); ++e) {
                    const Token& t = v[e];
                    if (t.tipo != Token::Simbolo) continue;
                    if (t.testo == "(" || t.testo == "[" || t.testo == "{") ++p;
                    else if (t.testo == ")" || t.testo == "]" || t.testo == "}") {
                        if (p == 0) break;
                        --p;
                    } else if (p == 0 && (t.testo == "," || t.testo == ";")) break;
                }
                if (simbolo(v, e, ";")) {
                    chiusa = true;
                    break;
                }
                if (!simbolo(v, e, ",")) break;
                k = e + 1;
            }
            if (!chiusa) continue;
            for (const std::size_t nome : candidati) {
                numeriche[v[nome].testo] = v[nome].riga;
                d.indici.insert(nome);
                aggiunte = true;
            }
        }
    }
    return d;
}

struct Chiamata {
    std::string nome;
    int argomento = 0;
    // The first argument is a string: the field is named, not placed (`intero("DIP_ANNO", 2024)`).
    bool perNome = false;
    std::size_t aperta = 0;  // the call's opening parenthesis
    // A member or a qualified routine (`x.intero(`, `campi::intero(`), not one of the file's own.
    bool qualificata = false;
};

// The call whose parenthesis encloses token i, and the index of token i's argument in it
// (0-based); no name when token i is not inside a call.
Chiamata chiamataAttorno(const std::vector<Token>& v, std::size_t i) {
    int profondita = 0, argomento = 0;
    for (std::size_t k = i; k-- > 0;) {
        const Token& t = v[k];
        if (t.tipo != Token::Simbolo) continue;
        if (t.testo == ")" || t.testo == "]" || t.testo == "}") {
            ++profondita;
        } else if (t.testo == "(" || t.testo == "[" || t.testo == "{") {
            if (profondita == 0) {
                if (t.testo != "(" || k == 0 || v[k - 1].tipo != Token::Nome) return {};
                const bool qualificata =
                    simbolo(v, k - 2, ".") || simbolo(v, k - 2, "->") || simbolo(v, k - 2, "::");
                return {v[k - 1].testo, argomento, simbolo(v, k + 1, "\""), k, qualificata};
            }
            --profondita;
        } else if (t.testo == "," && profondita == 0) {
            ++argomento;
        } else if (t.testo == ";" && profondita == 0) {
            return {};
        }
    }
    return {};
}

// True when the token before position i (the left operand of a '+' at i) ends an expression that
// can be a record: a name, a call or a subscript.
bool operandoRecord(const std::vector<Token>& v, std::size_t piu) {
    if (piu == 0) return false;
    const Token& t = v[piu - 1];
    return t.tipo == Token::Nome ||
           (t.tipo == Token::Simbolo && (t.testo == ")" || t.testo == "]"));
}

// True when `[` at position i is a declaration's array size: `type name[` or `type* name[`, or
// a later declarator of a declaration (`char giorno[4], ore[LD];`).
bool dichiarazioneArray(const std::vector<Token>& v, std::size_t parentesi) {
    if (parentesi < 2 || v[parentesi - 1].tipo != Token::Nome) return false;
    const Token& prima = v[parentesi - 2];
    static const std::set<std::string> paroleChiave = {"return", "case", "else", "do", "throw"};
    if (prima.tipo == Token::Nome && paroleChiave.count(prima.testo)) return false;
    if (prima.tipo == Token::Simbolo && prima.testo == ",") {
        // Back to the start of the statement, outside any parenthesis or initialiser.
        int profondita = 0;
        std::size_t k = parentesi - 2;
        while (k > 0) {
            const Token& t = v[k - 1];
            if (t.tipo == Token::Simbolo && (t.testo == ")" || t.testo == "]")) {
                ++profondita;
            } else if (t.tipo == Token::Simbolo && (t.testo == "(" || t.testo == "[")) {
                if (profondita == 0) return false;
                --profondita;
            } else if (profondita == 0 && t.tipo == Token::Simbolo && t.testo == "}") {
                // The initialiser of an earlier declarator (`char a[LD] = {}, b[LD];`) is passed
                // over; any other brace ends the statement before.
                std::size_t g = k - 1;
                for (int graffe = 0; g-- > 0;) {
                    if (v[g].testo == "}") ++graffe;
                    else if (v[g].testo == "{" && graffe-- == 0) break;
                }
                static const std::set<std::string> blocchi = {
                    "else", "do", "try", "const", "override", "noexcept", "final", "mutable"};
                if (g + 1 == 0 || g == 0 ||
                    (v[g - 1].testo != "=" && v[g - 1].tipo != Token::Nome) ||
                    blocchi.count(v[g - 1].testo))
                    break;
                k = g;
                continue;
            } else if (profondita == 0 && t.tipo == Token::Simbolo &&
                       (t.testo == ";" || t.testo == "{")) {
                // A block or a struct's body opens before the statement; a brace after `=` or
                // after a name that is not a type's is a list.
                static const std::set<std::string> tipi = {"struct", "class", "union", "namespace"};
                const bool corpoTipo = k >= 2 && (tipi.count(v[k - 2].testo) ||
                                                  (k >= 3 && tipi.count(v[k - 3].testo)));
                if (t.testo == "{" && k >= 2 &&
                    (v[k - 2].tipo == Token::Nome || v[k - 2].testo == "=") &&
                    !paroleChiave.count(v[k - 2].testo) && !corpoTipo)
                    return false;
                break;
            }
            --k;
        }
        return k + 1 < v.size() && v[k].tipo == Token::Nome && !paroleChiave.count(v[k].testo) &&
               (v[k + 1].tipo == Token::Nome || v[k + 1].testo == "*" || v[k + 1].testo == "::" ||
                v[k + 1].testo == "<");
    }
    return prima.tipo == Token::Nome ||
           (prima.tipo == Token::Simbolo &&
            (prima.testo == "*" || prima.testo == "&" || prima.testo == ">"));
}

// The first token of the argument (or of the parenthesised or braced expression) holding token i.
std::size_t inizioArgomento(const std::vector<Token>& v, std::size_t i) {
    int profondita = 0;
    std::size_t s = i;
    while (s > 0) {
        const Token& t = v[s - 1];
        if (chiude(t)) {
            ++profondita;
        } else if (apre(t)) {
            if (profondita == 0) break;
            --profondita;
        } else if (profondita == 0 && t.tipo == Token::Simbolo &&
                   (t.testo == "," || t.testo == ";")) {
            break;
        }
        --s;
    }
    return s;
}

// True when the '+' at position piu closes a range whose start is the previous argument of the
// same call: `std::fill(record, record + LUNGHEZZA, 0)`, `std::string(r, r + N)`. What is added
// is then the range's length.
bool fineIntervallo(const std::vector<Token>& v, std::size_t piu) {
    const std::size_t s = inizioArgomento(v, piu);
    if (s < 2 || !simbolo(v, s - 1, ",")) return false;
    const std::size_t s2 = inizioArgomento(v, s - 1);
    if (s - 1 - s2 != piu - s) return false;
    for (std::size_t j = 0; j < piu - s; ++j)
        if (v[s2 + j].testo != v[s + j].testo) return false;
    return true;
}

// True when the expression ending at token `fine` is a whole argument or the first term of a sum:
// a step (`LUNGHEZZA * i`) or a quotient is not an offset.
bool terminaArgomento(const std::vector<Token>& v, std::size_t fine) {
    return simbolo(v, fine + 1, ",") || simbolo(v, fine + 1, ")") || simbolo(v, fine + 1, "+") ||
           simbolo(v, fine + 1, "-");
}

// The first token of the qualified name ending at token i (`host::SLOT_BUSTA`, `::X`).
std::size_t inizioQualificato(const std::vector<Token>& v, std::size_t i) {
    std::size_t k = i;
    while (k >= 2 && simbolo(v, k - 1, "::") && v[k - 2].tipo == Token::Nome) k -= 2;
    if (k >= 1 && simbolo(v, k - 1, "::")) --k;
    return k;
}

// A wrapper of the file: the index of its offset parameter, and how many arguments it takes.
struct Involucro {
    std::size_t parametro;
    std::size_t minimo, massimo;
};

// Words that come before a parenthesis or a name without declaring anything.
bool parolaChiave(const std::string& n) {
    static const std::set<std::string> p = {
        "if",     "for",   "while",         "switch",   "return",   "sizeof", "catch", "decltype",
        "static_assert", "alignof", "noexcept", "throw", "new", "delete", "operator", "defined"};
    return p.count(n) != 0;
}

// The names of a parameter that is an offset wherever the body uses it as one.
bool nomeOffset(const std::string& n) {
    return n == "offset" || n == "pos" || n == "posizione" || n == "inizio";
}

// A type that holds a record: a character pointer, a string, a vector or a span of bytes.
bool tipoRecord(const std::vector<Token>& v, std::size_t da, std::size_t a) {
    static const std::set<std::string> tipi = {"char",        "string", "string_view", "vector",
                                               "span",        "array",  "uint8_t",     "byte",
                                               "basic_string"};
    for (std::size_t j = da; j < a; ++j)
        if (v[j].tipo == Token::Nome && tipi.count(v[j].testo)) return true;
    return false;
}

// One row of a table's initialiser: the token range of each of its elements, and the member each
// one initialises by name when designated (`.offset = 5`).
struct Elemento {
    std::size_t da, a;  // [da, a)
    std::string membro;
};

// A constant table of the file, or a constant of one of its structs.
struct Tabella {
    std::string nome;
    std::string tipo;  // the struct of its rows; empty for a table of integers
    bool schiera;      // an array, not a single constant
    std::vector<std::vector<Elemento>> righe;
    std::size_t indice;  // the token of the table's name in its definition
};

class Analisi {
public:
    Analisi(std::string_view sorgente, const CostantiNumeriche& incluse,
            const std::set<std::string>& nomiCatalogo)
        : grezzo_(sorgente), codice_(soloCodice(sorgente)), v_(tokens(codice_)),
          coppia_(accoppiamenti(v_)), incluse_(incluse), nomiCatalogo_(nomiCatalogo),
          definite_(definizioniNumeriche(v_, incluse)) {
        aliasCatalogo();
        trovaInvolucri();
        trovaStrutture();
        trovaTabelle();
    }

    std::vector<OffsetNumerico> offset() {
        for (std::size_t i = 0; i < v_.size(); ++i) {
            const Token& t = v_[i];
            if (t.tipo == Token::Nome && (t.testo == "offset" || t.testo == "offsetDi")) {
                offsetDiCampo(i);
            } else if (t.tipo == Token::Nome) {
                if (!numerica(t.testo) || definite_.indici.count(i) || simbolo(v_, i + 1, "::"))
                    continue;
                const std::size_t inizio = inizioQualificato(v_, i);
                if (catalogo(inizio, i) || simbolo(v_, inizio - 1, ".") ||
                    simbolo(v_, inizio - 1, "->"))
                    continue;
                const Uso u = contesto(inizio, i);
                if (u != Uso::Nessuno)
                    costante(t.testo, t.riga,
                             u == Uso::Involucro ? Forma::Involucro : Forma::Costante);
            } else if (t.tipo == Token::Numero && decimale(t.testo)) {
                letterale(i);
            }
        }
        tabelle();
        campiAggiunti();
        return trovati_;
    }

private:
    static bool decimale(const std::string& n) {
        return n.size() >= 2 && n.find_first_not_of("0123456789") == std::string::npos;
    }

    bool numerica(const std::string& n) const {
        return definite_.righe.count(n) != 0 || incluse_.count(n) != 0;
    }

    // Namespace aliases of the record catalogue (`namespace bu = pds::busta;`).
    void aliasCatalogo() {
        for (std::size_t i = 0; i + 3 < v_.size(); ++i)
            if (nomeTesto(v_, i, "namespace") && v_[i + 1].tipo == Token::Nome &&
                simbolo(v_, i + 2, "=")) {
                std::size_t k = i + 3;
                if (simbolo(v_, k, "::")) ++k;
                if (k < v_.size() && (v_[k].testo == "pds" || alias_.count(v_[k].testo)))
                    alias_.insert(v_[i + 1].testo);
            }
    }

    // A name qualified by the record catalogue (`pds::tele_r::TR_TIPO`, `bu::BU_MEZZO_SGRAVIO`): a
    // field.
    bool catalogo(std::size_t inizio, std::size_t nome) const {
        for (std::size_t j = inizio; j < nome; ++j)
            if (v_[j].tipo == Token::Nome && (v_[j].testo == "pds" || alias_.count(v_[j].testo)))
                return true;
        return false;
    }

    // The number of arguments of the call whose parenthesis opens at `aperta`.
    std::size_t argomenti(std::size_t aperta) const {
        const std::size_t chiusa = coppia_[aperta];
        if (chiusa >= v_.size() || chiusa == aperta + 1) return 0;
        std::size_t n = 1;
        for (std::size_t j = aperta + 1; j < chiusa; ++j) {
            if (apre(v_[j]) && coppia_[j] < chiusa) j = coppia_[j];
            else if (simbolo(v_, j, ",")) ++n;
        }
        return n;
    }

    // True when argument `argomento` of the call is the offset of one of the file's wrappers.
    bool argomentoInvolucro(const Chiamata& c) const {
        if (c.nome.empty() || c.qualificata || c.perNome ||
            definizioniInvolucri_.count(c.aperta - 1))
            return false;
        const auto [da, a] = involucri_.equal_range(c.nome);
        if (da == a) return false;
        const std::size_t n = argomenti(c.aperta);
        for (auto w = da; w != a; ++w)
            if (w->second.parametro == static_cast<std::size_t>(c.argomento) &&
                n >= w->second.minimo && n <= w->second.massimo)
                return true;
        return false;
    }

    // How an expression is used: as an offset of a record or of a field helper, as the offset of
    // one of the file's wrappers, or not as an offset.
    enum class Uso { Nessuno, Diretto, Involucro };

    // How the expression from token `inizio` to token `fine` is used. `indice`: a
    // subscript counts too (`record[TR_TIPO]`), but not one of an array of objects
    // (`tabella[TIPO_MALATTIA].qualificatori`).
    Uso contesto(std::size_t inizio, std::size_t fine, bool indice = true) const {
        const bool passo = simbolo(v_, fine + 1, "*") || simbolo(v_, fine + 1, "/");
        if (simbolo(v_, inizio - 1, "+") && operandoRecord(v_, inizio - 1) && !passo &&
            sommaDiRecord(inizio - 1) && !fineIntervallo(v_, inizio - 1))
            return Uso::Diretto;
        if (indice && simbolo(v_, inizio - 1, "[") && simbolo(v_, fine + 1, "]") &&
            !dichiarazioneArray(v_, inizio - 1) && inizio >= 2 &&
            (v_[inizio - 2].tipo == Token::Nome || simbolo(v_, inizio - 2, ")")) &&
            !simbolo(v_, fine + 2, ".") && !simbolo(v_, fine + 2, "->") &&
            !rigaDiOggetti(inizio - 2) &&
            !(simbolo(v_, fine + 2, "=") && fine + 3 < v_.size() &&
              v_[fine + 3].testo == fineTesto()))
            return Uso::Diretto;
        const bool virgola = simbolo(v_, inizio - 1, ",");
        if ((virgola || simbolo(v_, inizio - 1, "(")) && !passo) {
            const Chiamata c = chiamataAttorno(v_, inizio);
            if (virgola && c.argomento == 1 && !c.perNome && routineOffset().count(c.nome))
                return Uso::Diretto;
            if (terminaArgomento(v_, fine) && argomentoInvolucro(c)) return Uso::Involucro;
        }
        return Uso::Nessuno;
    }

    // True when the sum holding the '+' at `piu` can start from a record: its first term is not a
    // number, a numeric constant (`SLOT_BUSTA + DIMENSIONE_SLOT`) or an integer variable
    // (`inizio + GIORNI_CARENZA - 1`), which make it arithmetic of a layout, of days or of places.
    bool sommaDiRecord(std::size_t piu) const {
        static const std::set<std::string> operatori = {"+", "-", "*", "/", ".", "->", "::"};
        std::size_t s = piu;
        while (s > 0) {
            const Token& t = v_[s - 1];
            if (t.tipo == Token::Numero || (t.tipo == Token::Nome && !parolaChiave(t.testo) &&
                                            t.testo != "case" && t.testo != "else")) {
                --s;
            } else if (chiude(t) && coppia_[s - 1] < s - 1) {
                s = coppia_[s - 1];
            } else if (t.tipo == Token::Simbolo && operatori.count(t.testo)) {
                --s;
            } else {
                break;
            }
        }
        if (s >= piu) return true;
        const bool solo = s + 1 < v_.size() && v_[s + 1].tipo == Token::Simbolo &&
                          (v_[s + 1].testo == "+" || v_[s + 1].testo == "-" ||
                           v_[s + 1].testo == "*" || v_[s + 1].testo == "/");
        if (!solo) return true;
        if (v_[s].tipo == Token::Numero) return false;
        return !(v_[s].tipo == Token::Nome && (numerica(v_[s].testo) || variabileIntera(s)));
    }

    // True when the array named at token `a` is subscripted to bind a reference to one of its
    // objects (`const RigaEvento& mal = tabella[TIPO_MALATTIA];`), not to a byte.
    bool rigaDiOggetti(std::size_t a) const {
        static const std::set<std::string> byte = {"char", "uint8_t", "int8_t", "byte", "auto"};
        return a >= 4 && simbolo(v_, a - 1, "=") && v_[a - 2].tipo == Token::Nome &&
               simbolo(v_, a - 3, "&") && v_[a - 4].tipo == Token::Nome &&
               !byte.count(v_[a - 4].testo);
    }

    static const std::string& fineTesto() {
        static const std::string f(1, FINE_TESTO);
        return f;
    }

    // True when the name at token `x` is a variable declared with an integer type before it
    // (`int32_t inizio`, `const std::size_t p`): a sum that starts from it is arithmetic of days or
    // of places in a text, not a record's address.
    bool variabileIntera(std::size_t x) const {
        const std::string& nome = v_[x].testo;
        for (std::size_t d = x; d-- > 1;) {
            if (v_[d].tipo != Token::Nome || v_[d].testo != nome) continue;
            const Token& tipo = v_[d - 1];
            if (tipo.intero && tipo.testo != "auto") return true;
            if (tipo.tipo == Token::Nome && !parolaChiave(tipo.testo) && tipo.testo != "const" &&
                tipo.testo != "case" && tipo.testo != "else")
                return false;  // declared with another type
            if (simbolo(v_, d - 1, "*") || simbolo(v_, d - 1, "&")) {
                // A pointer or a reference: to an integer only when the type before is one.
                if (d >= 2 && v_[d - 2].intero &&
                    simbolo(v_, d - 1, "&"))
                    return true;
                if (d >= 2 && v_[d - 2].tipo == Token::Nome && !parolaChiave(v_[d - 2].testo))
                    return false;
            }
        }
        return false;
    }

    void costante(const std::string& nome, int riga, Forma forma) {
        if (!segnalate_.insert(nome).second) return;
        const auto d = definite_.righe.find(nome);
        if (d != definite_.righe.end()) {
            trovati_.push_back({d->second, nome, forma, {}});
        } else {
            trovati_.push_back({riga, nome, Forma::Inclusa, incluse_.at(nome).intestazione});
        }
    }

    // A catalogue field's place taken by hand (`record + bu::BU_MESE.offset`,
    // `busta[bu::BU_GENERE.offset]`, `intero(r, F.offsetDi(i))`) instead of through the field's
    // accessors: counted once per field and file, in the same uses as a constant. A field's offset
    // that starts a sum of places, closes a range or sizes a key prefix is not counted.
    void offsetDiCampo(std::size_t i) {
        if (i < 2 || !simbolo(v_, i - 1, ".") || v_[i - 2].tipo != Token::Nome) return;
        std::size_t fine = i;
        if (v_[i].testo == "offsetDi") {
            if (!simbolo(v_, i + 1, "(") || coppia_[i + 1] >= v_.size()) return;
            fine = coppia_[i + 1];
        }
        const std::size_t inizio = inizioQualificato(v_, i - 2);
        if (simbolo(v_, inizio - 1, ".") || simbolo(v_, inizio - 1, "->")) return;
        // A field of the catalogue: qualified by it, or named in capitals as its fields are (a
        // routine's own `campo.offset` or a table row's `p.offset` is not a catalogue name).
        const std::string& campo = v_[i - 2].testo;
        const bool maiuscole = std::none_of(campo.begin(), campo.end(), [](char c) {
            return std::islower(static_cast<unsigned char>(c));
        });
        if (!catalogo(inizio, i - 2) && !maiuscole) return;
        if (contesto(inizio, fine) == Uso::Nessuno) return;
        std::string nome;
        for (std::size_t j = inizio; j <= i; ++j) nome += v_[j].testo;
        if (!segnalate_.insert(nome).second) return;
        trovati_.push_back({v_[i].riga, nome, Forma::Campo, {}});
    }

    // A number: added to a record in a codec call, or given as a field helper's or a wrapper's
    // offset.
    void letterale(std::size_t i) {
        const Token& t = v_[i];
        // A number times an index is a step (`record + 40 * i`).
        const bool passo = simbolo(v_, i + 1, "*") || simbolo(v_, i + 1, "/");
        const bool piu = simbolo(v_, i - 1, "+") && operandoRecord(v_, i - 1) && !passo;
        const bool virgola = simbolo(v_, i - 1, ",");
        if ((!piu && !virgola && !simbolo(v_, i - 1, "(")) || passo) return;
        const Chiamata c = chiamataAttorno(v_, i);
        if (c.nome.empty()) return;
        const bool sommato = piu && chiamateCodifica().count(c.nome);
        const bool argomentoOffset =
            virgola && c.argomento == 1 && !c.perNome && routineOffset().count(c.nome);
        if (sommato || argomentoOffset) {
            trovati_.push_back({t.riga, c.nome + "(... " + t.testo + ")", Forma::Letterale, {}});
        } else if (!piu && terminaArgomento(v_, i) && argomentoInvolucro(c)) {
            trovati_.push_back({t.riga, c.nome + "(... " + t.testo + ")", Forma::Involucro, {}});
        }
    }

    // The file's wrappers: functions and lambdas with an integer parameter that the body adds to
    // a record parameter, or, when it is named as an offset (`offset`, `pos`, `posizione`,
    // `inizio`), also uses as the record's subscript or passes on as the offset of a field helper
    // or of another wrapper.
    void trovaInvolucri() {
        struct Candidata {
            std::size_t nome, aperta;
        };
        std::vector<Candidata> candidate;
        for (std::size_t i = 1; i + 1 < v_.size(); ++i) {
            if (v_[i].tipo != Token::Nome || parolaChiave(v_[i].testo)) continue;
            if (simbolo(v_, i + 1, "(")) {
                // A definition: `type name(`, `type* name(`, `Classe::name(`.
                const Token& prima = v_[i - 1];
                const bool tipo =
                    (prima.tipo == Token::Nome && !parolaChiave(prima.testo) &&
                     prima.testo != "else") ||
                    simbolo(v_, i - 1, "*") || simbolo(v_, i - 1, "&") || simbolo(v_, i - 1, ">") ||
                    (simbolo(v_, i - 1, "::") && i >= 2 && v_[i - 2].tipo == Token::Nome);
                if (tipo) candidate.push_back({i, i + 1});
            } else if (simbolo(v_, i + 1, "=") && simbolo(v_, i + 2, "[") &&
                       coppia_[i + 2] < v_.size() && simbolo(v_, coppia_[i + 2] + 1, "(")) {
                candidate.push_back({i, coppia_[i + 2] + 1});  // `auto name = [..](`
            }
        }
        bool aggiunti = true;
        std::set<std::size_t> fatte;
        while (aggiunti) {
            aggiunti = false;
            for (const Candidata& c : candidate) {
                if (fatte.count(c.nome)) continue;
                const std::size_t chiusa = coppia_[c.aperta];
                if (chiusa >= v_.size()) continue;
                // Past the qualifiers and a trailing return type to the body.
                std::size_t corpo = chiusa + 1;
                while (corpo < v_.size() && !apre(v_[corpo]) && !simbolo(v_, corpo, ";") &&
                       !simbolo(v_, corpo, ",") && !simbolo(v_, corpo, "=") &&
                       !simbolo(v_, corpo, ")") && !simbolo(v_, corpo, "}"))
                    ++corpo;
                if (!simbolo(v_, corpo, "{") || coppia_[corpo] >= v_.size()) continue;
                // The parameters: each one's name and type tokens, and whether it has a default.
                std::vector<std::string> nomi;
                std::vector<bool> interi, record;
                std::size_t obbligatori = 0;
                for (std::size_t p = c.aperta + 1; p < chiusa;) {
                    std::size_t fineP = p, uguale = chiusa;
                    while (fineP < chiusa && !simbolo(v_, fineP, ",")) {
                        if (simbolo(v_, fineP, "=") && uguale == chiusa) uguale = fineP;
                        if (apre(v_[fineP]) && coppia_[fineP] < chiusa) fineP = coppia_[fineP];
                        ++fineP;
                    }
                    const std::size_t finoA = std::min(uguale, fineP);
                    std::size_t n = finoA;
                    while (n > p && v_[n - 1].tipo != Token::Nome) --n;
                    const bool conNome = n > p + 1;
                    nomi.push_back(conNome ? v_[n - 1].testo : std::string());
                    bool intero = false;
                    for (std::size_t j = p; conNome && j + 1 < n; ++j)
                        if (v_[j].intero) intero = true;
                    interi.push_back(intero && !tipoRecord(v_, p, n - 1));
                    record.push_back(conNome && tipoRecord(v_, p, n - 1));
                    if (uguale == chiusa) ++obbligatori;
                    p = fineP + 1;
                }
                std::set<std::string> recordParametri;
                for (std::size_t k = 0; k < nomi.size(); ++k)
                    if (record[k]) recordParametri.insert(nomi[k]);
                if (recordParametri.empty()) continue;
                const std::size_t fineCorpo = coppia_[corpo];
                for (std::size_t k = 0; k < nomi.size(); ++k) {
                    if (!interi[k]) continue;
                    if (offsetNelCorpo(nomi[k], nomeOffset(nomi[k]), recordParametri, corpo,
                                       fineCorpo)) {
                        involucri_.insert({v_[c.nome].testo, {k, obbligatori, nomi.size()}});
                        definizioniInvolucri_.insert(c.nome);
                        fatte.insert(c.nome);
                        aggiunti = true;
                    }
                }
            }
        }
    }

    // True when the body between `da` and `a` uses the parameter `nome` as an offset of one of
    // the record parameters: added to one; when `nomeDiOffset` (the parameter is named as an
    // offset) also as its subscript or as the offset of a field helper or of another wrapper.
    bool offsetNelCorpo(const std::string& nome, bool nomeDiOffset,
                        const std::set<std::string>& recordParametri, std::size_t da,
                        std::size_t a) const {
        const auto recordParametro = [&](std::size_t j) {
            return j < v_.size() && v_[j].tipo == Token::Nome &&
                   recordParametri.count(v_[j].testo) && !simbolo(v_, j - 1, ".") &&
                   !simbolo(v_, j - 1, "->") && !simbolo(v_, j - 1, "::");
        };
        for (std::size_t j = da + 1; j < a; ++j) {
            if (v_[j].tipo != Token::Nome || v_[j].testo != nome) continue;
            if (simbolo(v_, j - 1, ".") || simbolo(v_, j - 1, "->") || simbolo(v_, j - 1, "::"))
                continue;
            // Any integer added to a record parameter (`d + od`), but not a range's end
            // (`{record, record + lunghezza}`) or a step.
            if (simbolo(v_, j - 1, "+") && !fineIntervallo(v_, j - 1) && !simbolo(v_, j + 1, "*") &&
                !simbolo(v_, j + 1, "/")) {
                // `r + offset`, `r.data() + offset`
                if (recordParametro(j - 2)) return true;
                if (j >= 6 && simbolo(v_, j - 2, ")") && simbolo(v_, j - 3, "(") &&
                    (nomeTesto(v_, j - 4, "data") || nomeTesto(v_, j - 4, "c_str")) &&
                    (simbolo(v_, j - 5, ".") || simbolo(v_, j - 5, "->")) && recordParametro(j - 6))
                    return true;
            }
            // Only a parameter named as an offset is one as a subscript or passed on: an index
            // into a text (`testo[i]`) is not.
            if (!nomeDiOffset) continue;
            if (simbolo(v_, j - 1, "[") && simbolo(v_, j + 1, "]") && recordParametro(j - 2))
                return true;
            const bool virgola = simbolo(v_, j - 1, ",");
            if ((virgola || simbolo(v_, j - 1, "(")) && terminaArgomento(v_, j)) {
                const Chiamata c = chiamataAttorno(v_, j);
                if (virgola && c.argomento == 1 && !c.perNome && routineOffset().count(c.nome))
                    return true;
                if (argomentoInvolucro(c)) return true;
            }
        }
        return false;
    }

    // The members of the file's structs, in the order an aggregate initialiser gives them.
    void trovaStrutture() {
        for (std::size_t i = 0; i + 2 < v_.size(); ++i) {
            if (!nomeTesto(v_, i, "struct") && !nomeTesto(v_, i, "class")) continue;
            if (v_[i + 1].tipo != Token::Nome || nomeTesto(v_, i - 1, "enum")) continue;
            std::size_t b = i + 2;
            if (nomeTesto(v_, b, "final")) ++b;
            if (!simbolo(v_, b, "{") || coppia_[b] >= v_.size()) continue;
            const std::size_t e = coppia_[b];
            std::vector<std::string> membri;
            std::size_t s = b + 1;
            while (s < e) {
                // One member declaration, up to its semicolon; a function's body ends it too.
                std::size_t f = s;
                bool funzione = false, corpo = false;
                while (f < e && !simbolo(v_, f, ";")) {
                    if (simbolo(v_, f, "(")) funzione = true;
                    if (apre(v_[f]) && coppia_[f] < e) {
                        const bool graffa = simbolo(v_, f, "{");
                        f = coppia_[f];
                        if (graffa && funzione) {
                            corpo = true;
                            break;
                        }
                    }
                    ++f;
                }
                std::size_t p = s;
                // Access labels.
                while (p + 1 < f && v_[p].tipo == Token::Nome && simbolo(v_, p + 1, ":") &&
                       (v_[p].testo == "public" || v_[p].testo == "private" ||
                        v_[p].testo == "protected"))
                    p += 2;
                static const std::set<std::string> altro = {"static", "using", "friend", "typedef",
                                                            "template"};
                static const std::set<std::string> tipiInterni = {"enum", "struct", "class",
                                                                  "union"};
                if (funzione || corpo || p >= f ||
                    (v_[p].tipo == Token::Nome && altro.count(v_[p].testo))) {
                    // not a data member
                } else if (v_[p].tipo == Token::Nome && tipiInterni.count(v_[p].testo)) {
                    // A type defined inside: the members it declares follow its body
                    // (`enum Quando { Tutti, Sempre } quando;`).
                    std::size_t g = p;
                    while (g < f && !simbolo(v_, g, "{")) ++g;
                    if (g < f && coppia_[g] < f) dichiaratori(coppia_[g] + 1, f, membri, true);
                } else {
                    dichiaratori(p, f, membri, false);
                }
                s = f + 1;
            }
            membri_[v_[i + 1].testo] = membri;
        }
    }

    // The names a declaration from `da` to `a` declares (`int offset, lunghezza;`,
    // `int16_t offset = 0;`, `std::map<int, int> m;`).
    // `tipoDavanti`: the type came before `da`, so the first name may be the first token.
    void dichiaratori(std::size_t da, std::size_t a, std::vector<std::string>& nomi,
                      bool tipoDavanti) const {
        int angoli = 0;
        std::size_t ultimo = a;
        bool primo = true;
        for (std::size_t j = da; j <= a; ++j) {
            if (j < a && simbolo(v_, j, "<")) ++angoli;
            else if (j < a && simbolo(v_, j, ">")) --angoli;
            const bool fine =
                j == a || (angoli <= 0 &&
                           (simbolo(v_, j, ",") || simbolo(v_, j, "=") || simbolo(v_, j, "{") ||
                            simbolo(v_, j, "[") || simbolo(v_, j, ":")));
            if (j < a && !fine && v_[j].tipo == Token::Nome) ultimo = j;
            if (!fine) continue;
            if (ultimo < a && (!primo || tipoDavanti || ultimo > da))
                nomi.push_back(v_[ultimo].testo);
            primo = false;
            ultimo = a;
            // Past an initialiser or an array size to the next declarator.
            while (j < a && !simbolo(v_, j, ",")) {
                if (apre(v_[j]) && coppia_[j] < a) j = coppia_[j];
                ++j;
            }
        }
    }

    // The constant tables of the file: `constexpr Blocco blocchi[] = {{...}, ...};`,
    // `constexpr int posti[] = {...};`, `constexpr Posa P1{...};`.
    void trovaTabelle() {
        for (std::size_t i = 1; i + 2 < v_.size(); ++i) {
            if (v_[i].tipo != Token::Nome) continue;
            const std::string& tipo = v_[i].testo;
            const bool interi = v_[i].intero;
            if (!interi && !membri_.count(tipo)) continue;
            std::size_t n = i + 1;
            if (nomeTesto(v_, n, "const")) ++n;
            if (n >= v_.size() || v_[n].tipo != Token::Nome) continue;
            // constexpr or const among the qualifiers before the type.
            bool costante = nomeTesto(v_, i + 1, "const");
            std::size_t q = inizioQualificato(v_, i);
            for (std::size_t k = q; k-- > 0 && v_[k].tipo == Token::Nome;)
                if (v_[k].testo == "const" || v_[k].testo == "constexpr") costante = true;
            if (!costante) continue;
            std::size_t g = n + 1;
            const bool schiera = simbolo(v_, g, "[");
            if (schiera) {
                if (coppia_[g] >= v_.size()) continue;
                g = coppia_[g] + 1;
            }
            if (interi && !schiera) continue;  // a single integer is a named constant
            if (simbolo(v_, g, "=")) ++g;
            if (!simbolo(v_, g, "{") || coppia_[g] >= v_.size()) continue;
            Tabella t{v_[n].testo, interi ? std::string() : tipo, schiera, {}, n};
            if (!schiera) {
                t.righe.push_back(elementi(g));
            } else {
                std::vector<Elemento> voci = elementi(g);
                if (interi) {
                    t.righe.push_back(voci);
                } else {
                    for (const Elemento& e : voci)
                        if (simbolo(v_, e.da, "{") && coppia_[e.da] + 1 == e.a)
                            t.righe.push_back(elementi(e.da));
                }
            }
            tabelle_.push_back(std::move(t));
        }
    }

    // The elements of the braced list opening at `graffa`.
    std::vector<Elemento> elementi(std::size_t graffa) const {
        std::vector<Elemento> r;
        const std::size_t chiusa = coppia_[graffa];
        std::size_t s = graffa + 1;
        while (s < chiusa) {
            std::size_t f = s;
            while (f < chiusa && !simbolo(v_, f, ",")) {
                if (apre(v_[f]) && coppia_[f] < chiusa) f = coppia_[f];
                ++f;
            }
            Elemento e{s, f, {}};
            if (simbolo(v_, s, ".") && s + 2 < f && v_[s + 1].tipo == Token::Nome &&
                simbolo(v_, s + 2, "=")) {
                e.membro = v_[s + 1].testo;
                e.da = s + 3;
            }
            if (e.da < e.a) r.push_back(e);
            s = f + 1;
        }
        return r;
    }

    const Tabella* tabella(const std::string& nome) const {
        for (const Tabella& t : tabelle_)
            if (t.nome == nome) return &t;
        return nullptr;
    }

    // The struct of the rows that the name at token `x` stands for: a table, or a variable
    // declared as one of the file's structs or bound to a row of a table (`for (const auto& r :
    // tabella)`, `const auto& r = tabella[i];`). Empty when not known.
    std::string tipoDi(std::size_t x) const {
        const std::string& nome = v_[x].testo;
        for (std::size_t d = x; d-- > 0;) {
            if (v_[d].tipo != Token::Nome || v_[d].testo != nome) continue;
            std::size_t k = d;
            while (k > 0 && (simbolo(v_, k - 1, "&") || simbolo(v_, k - 1, "*") ||
                             nomeTesto(v_, k - 1, "const")))
                --k;
            if (k == 0 || v_[k - 1].tipo != Token::Nome) continue;
            const std::string& tipo = v_[k - 1].testo;
            if (tipo == "auto") {
                std::size_t s = d + 1;
                if (!simbolo(v_, s, ":") && !simbolo(v_, s, "=")) return {};
                ++s;
                if (s < v_.size() && v_[s].tipo == Token::Nome) {
                    const Tabella* t = tabella(v_[s].testo);
                    if (t != nullptr) return t->tipo;
                }
                return {};
            }
            if (membri_.count(tipo)) return tipo;
            if (!parolaChiave(tipo) && tipo != "return" && tipo != "case") return {};
        }
        const Tabella* t = tabella(nome);
        return t != nullptr ? t->tipo : std::string();
    }

    // The members of the file's structs that it adds to a record, and the integer tables it adds.
    void tabelle() {
        if (tabelle_.empty()) return;
        std::set<std::pair<std::string, std::string>> membriOffset;  // (struct, member)
        std::set<std::string> tabelleOffset;                          // integer tables
        std::set<std::string> membriNoti;
        for (const auto& [s, m] : membri_) membriNoti.insert(m.begin(), m.end());
        for (std::size_t j = 1; j + 1 < v_.size(); ++j) {
            if (v_[j].tipo != Token::Nome) continue;
            if ((simbolo(v_, j - 1, ".") || simbolo(v_, j - 1, "->")) &&
                membriNoti.count(v_[j].testo)) {
                // `tabella[i].membro`, `riga.membro`, `riga->membro`
                std::size_t x = j - 2;
                if (simbolo(v_, x, "]") && coppia_[x] < v_.size()) x = coppia_[x] - 1;
                if (x >= v_.size() || v_[x].tipo != Token::Nome) continue;
                if (simbolo(v_, x - 1, ".") || simbolo(v_, x - 1, "->")) continue;
                const std::string tipo = tipoDi(x);
                if (tipo.empty()) continue;
                const std::vector<std::string>& m = membri_.at(tipo);
                if (std::find(m.begin(), m.end(), v_[j].testo) == m.end()) continue;
                if (contesto(inizioQualificato(v_, x), j, false) != Uso::Nessuno)
                    membriOffset.insert({tipo, v_[j].testo});
            } else if (simbolo(v_, j + 1, "[") && coppia_[j + 1] < v_.size() &&
                       !simbolo(v_, coppia_[j + 1] + 1, ".")) {
                const Tabella* t = tabella(v_[j].testo);
                if (t == nullptr || !t->tipo.empty() || t->indice == j) continue;
                if (contesto(inizioQualificato(v_, j), coppia_[j + 1], false) != Uso::Nessuno)
                    tabelleOffset.insert(t->nome);
            }
        }
        for (const Tabella& t : tabelle_) {
            if (t.tipo.empty()) {
                if (!tabelleOffset.count(t.nome)) continue;
                int primo = 0;  // the line of the first number of the table
                for (const auto& riga : t.righe)
                    for (const Elemento& e : riga) valoreTabella(e, primo);
                if (primo != 0) trovati_.push_back({primo, t.nome + "[]", Forma::Tabella, {}});
                continue;
            }
            const std::vector<std::string>& m = membri_.at(t.tipo);
            for (std::size_t k = 0; k < m.size(); ++k) {
                if (!membriOffset.count({t.tipo, m[k]})) continue;
                int primo = 0;
                for (const auto& riga : t.righe) {
                    const bool designati = !riga.empty() && !riga[0].membro.empty();
                    for (std::size_t p = 0; p < riga.size(); ++p)
                        if (designati ? riga[p].membro == m[k] : p == k)
                            valoreTabella(riga[p], primo);
                }
                if (primo != 0)
                    trovati_.push_back(
                        {primo, t.nome + (t.schiera ? "[]." : ".") + m[k], Forma::Tabella, {}});
            }
        }
    }

    // An element of a table whose member is an offset: a constant, possibly with a displacement
    // (`BASE + 7`), is found by its name; a number sets `primo`, the line of the first one, and the
    // table's member is found once for all its numbers.
    void valoreTabella(const Elemento& e, int& primo) {
        const std::size_t i = e.da;
        if (v_[i].tipo == Token::Numero && decimale(v_[i].testo) && e.a == i + 1) {
            if (primo == 0) primo = v_[i].riga;
            return;
        }
        std::size_t n = i;
        while (n + 2 < e.a && v_[n].tipo == Token::Nome && simbolo(v_, n + 1, "::")) n += 2;
        if (simbolo(v_, n, "::")) ++n;
        if (n >= e.a || v_[n].tipo != Token::Nome || !numerica(v_[n].testo) || catalogo(i, n))
            return;
        if (n + 1 < e.a && !simbolo(v_, n + 1, "+") && !simbolo(v_, n + 1, "-")) return;
        costante(v_[n].testo, v_[n].riga, Forma::Tabella);
    }

    // The fields of the catalogue appended to a record object at a number or at a numeric
    // constant, by their name in quotes or by the field's own name (`F.nome`).
    void campiAggiunti() {
        if (nomiCatalogo_.empty()) return;
        static const std::string chiamata = "AggiungiCampo";
        for (std::size_t p = codice_.find(chiamata); p != std::string::npos;
             p = codice_.find(chiamata, p + chiamata.size())) {
            if (p > 0 && carattereNome(codice_[p - 1])) continue;
            std::size_t aperta = p + chiamata.size();
            while (aperta < codice_.size() &&
                   std::isspace(static_cast<unsigned char>(codice_[aperta])))
                ++aperta;
            if (aperta >= codice_.size() || codice_[aperta] != '(') continue;
            const std::vector<std::pair<std::size_t, std::size_t>> a = argomentiTesto(aperta);
            if (a.size() < 3) continue;
            const std::string campo = campoAggiunto(a[0]);
            const std::string posto =
                ripulito(codice_.substr(a[2].first, a[2].second - a[2].first));
            if (campo.empty() || !postoNumerico(posto)) continue;
            const int riga =
                1 + static_cast<int>(std::count(
                        codice_.begin(), codice_.begin() + static_cast<std::ptrdiff_t>(p), '\n'));
            trovati_.push_back(
                {riga, chiamata + "(" + campo + " ... " + posto + ")", Forma::Aggiunto, {}});
        }
    }

    static std::string ripulito(std::string_view t) {
        const std::size_t da = t.find_first_not_of(" \t\r\n");
        if (da == std::string_view::npos) return {};
        const std::size_t a = t.find_last_not_of(" \t\r\n");
        return std::string(t.substr(da, a - da + 1));
    }

    // The arguments of the call whose parenthesis opens at `aperta` in the code text, as ranges.
    std::vector<std::pair<std::size_t, std::size_t>> argomentiTesto(std::size_t aperta) const {
        std::vector<std::pair<std::size_t, std::size_t>> r;
        int livello = 0;
        std::size_t inizio = aperta + 1;
        for (std::size_t i = aperta; i < codice_.size(); ++i) {
            const char c = codice_[i];
            if (c == '(' || c == '[' || c == '{') {
                ++livello;
            } else if (c == ')' || c == ']' || c == '}') {
                if (--livello == 0) {
                    r.emplace_back(inizio, i);
                    return r;
                }
            } else if (c == ',' && livello == 1) {
                r.emplace_back(inizio, i);
                inizio = i + 1;
            }
        }
        return {};
    }

    // The catalogue field the first argument names: a name in quotes that the catalogue has, or a
    // field's own name (`le::NUMERODITTE.nome`); empty otherwise.
    std::string campoAggiunto(std::pair<std::size_t, std::size_t> a) const {
        const std::string testo = ripulito(grezzo_.substr(a.first, a.second - a.first));
        if (testo.size() >= 2 && testo.front() == '"' && testo.back() == '"') {
            const std::string nome = testo.substr(1, testo.size() - 2);
            return nomiCatalogo_.count(nome) ? nome : std::string();
        }
        // A field is named in capitals, as the catalogue names its fields (a routine's own
        // `campo.nome` is not a catalogue name).
        const std::string codice = ripulito(codice_.substr(a.first, a.second - a.first));
        const std::string coda = ".nome";
        if (codice.size() <= coda.size() ||
            codice.compare(codice.size() - coda.size(), coda.size(), coda) != 0)
            return {};
        const std::string campo = codice.substr(0, codice.size() - coda.size());
        const std::size_t duePunti = campo.rfind("::");
        const std::string nome = duePunti == std::string::npos ? campo : campo.substr(duePunti + 2);
        const bool maiuscole =
            !nome.empty() && std::isupper(static_cast<unsigned char>(nome[0])) &&
            std::all_of(nome.begin(), nome.end(), [](char c) {
                return carattereNome(c) && !std::islower(static_cast<unsigned char>(c));
            });
        return maiuscole ? campo : std::string();
    }

    // A number, or a numeric constant of the file or of an included header (qualified or not).
    bool postoNumerico(const std::string& posto) const {
        if (posto.empty()) return false;
        if (posto.find_first_not_of("0123456789") == std::string::npos) return true;
        const std::size_t duePunti = posto.rfind("::");
        const std::string nome = duePunti == std::string::npos ? posto : posto.substr(duePunti + 2);
        return !nome.empty() && std::all_of(nome.begin(), nome.end(), carattereNome) &&
               numerica(nome);
    }

    std::string_view grezzo_;
    std::string codice_;
    std::vector<Token> v_;
    std::vector<std::size_t> coppia_;
    const CostantiNumeriche& incluse_;
    const std::set<std::string>& nomiCatalogo_;
    Definizioni definite_;
    std::set<std::string> alias_;
    std::multimap<std::string, Involucro> involucri_;
    std::set<std::size_t> definizioniInvolucri_;  // the name of each wrapper in its definition
    std::map<std::string, std::vector<std::string>> membri_;
    std::vector<Tabella> tabelle_;
    std::vector<OffsetNumerico> trovati_;
    std::set<std::string> segnalate_;
};

std::string leggi(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream testo;
    testo << in.rdbuf();
    return testo.str();
}

}  // namespace

CostantiNumeriche costantiNumeriche(std::string_view testo, const std::string& intestazione,
                                    const CostantiNumeriche& note) {
    CostantiNumeriche r = note;
    for (const auto& [nome, riga] : definizioniNumeriche(tokens(soloCodice(testo)), note).righe)
        r[nome] = {intestazione, riga};
    return r;
}

std::set<std::string> nomiCampiCatalogo(std::string_view testo) {
    // `Campo NOME{"NOME"`: the word, a name, a brace and the name in quotes.
    std::set<std::string> r;
    const std::string t(testo);
    static const std::string parola = "Campo";
    for (std::size_t p = t.find(parola); p != std::string::npos;
         p = t.find(parola, p + parola.size())) {
        if (p > 0 && carattereNome(t[p - 1])) continue;
        std::size_t i = p + parola.size();
        auto spazi = [&] {
            while (i < t.size() && std::isspace(static_cast<unsigned char>(t[i]))) ++i;
        };
        if (i >= t.size() || !std::isspace(static_cast<unsigned char>(t[i]))) continue;
        spazi();
        const std::size_t nome = i;
        while (i < t.size() && carattereNome(t[i])) ++i;
        if (i == nome) continue;
        spazi();
        if (i >= t.size() || t[i] != '{') continue;
        ++i;
        spazi();
        if (i >= t.size() || t[i] != '"') continue;
        const std::size_t chiude = t.find('"', i + 1);
        if (chiude == std::string::npos) continue;
        const std::string campo = t.substr(i + 1, chiude - i - 1);
        if (!campo.empty() && std::all_of(campo.begin(), campo.end(), carattereNome))
            r.insert(campo);
    }
    return r;
}

std::vector<OffsetNumerico> offsetNumerici(std::string_view sorgente,
                                           const CostantiNumeriche& incluse,
                                           const std::set<std::string>& nomiCatalogo) {
    return Analisi(sorgente, incluse, nomiCatalogo).offset();
}

std::vector<std::string> inclusioni(std::string_view sorgente) {
    std::vector<std::string> r;
    std::size_t i = 0;
    while (i < sorgente.size()) {
        std::size_t fine = sorgente.find('\n', i);
        if (fine == std::string_view::npos) fine = sorgente.size();
        std::string_view riga = sorgente.substr(i, fine - i);
        i = fine + 1;
        const std::size_t primo = riga.find_first_not_of(" \t");
        if (primo == std::string_view::npos || riga[primo] != '#') continue;
        riga.remove_prefix(primo + 1);
        const std::size_t parola = riga.find_first_not_of(" \t");
        if (parola == std::string_view::npos || riga.substr(parola, 7) != "include") continue;
        const std::size_t apre = riga.find('"', parola + 7);
        if (apre == std::string_view::npos) continue;
        const std::size_t chiude = riga.find('"', apre + 1);
        if (chiude == std::string_view::npos) continue;
        r.emplace_back(riga.substr(apre + 1, chiude - apre - 1));
    }
    return r;
}

AlberoSorgenti::AlberoSorgenti(std::filesystem::path radice) : radice_(std::move(radice)) {}

std::string AlberoSorgenti::risolvi(const std::string& inclusa, const std::string& da) const {
    namespace fs = std::filesystem;
    std::error_code errore;
    for (const fs::path& candidata :
         {fs::path(da).parent_path() / inclusa, fs::path(inclusa)}) {
        const fs::path normale = candidata.lexically_normal();
        if (normale.empty() || normale.is_absolute() || *normale.begin() == "..") continue;
        if (fs::is_regular_file(radice_ / normale, errore)) return normale.generic_string();
    }
    return {};
}

const CostantiNumeriche& AlberoSorgenti::costantiDi(const std::string& intestazione) {
    static const CostantiNumeriche nessuna;
    const auto nota = costanti_.find(intestazione);
    if (nota != costanti_.end()) return nota->second;
    if (!inCorso_.insert(intestazione).second) return nessuna;
    const std::string testo = leggi(radice_ / intestazione);
    CostantiNumeriche r =
        costantiNumeriche(testo, intestazione, costantiIncluse(intestazione, testo));
    inCorso_.erase(intestazione);
    return costanti_[intestazione] = std::move(r);
}

CostantiNumeriche AlberoSorgenti::costantiIncluse(const std::string& percorso,
                                                  std::string_view testo) {
    CostantiNumeriche r;
    for (const std::string& inclusa : inclusioni(testo)) {
        const std::string file = risolvi(inclusa, percorso);
        if (file.empty() || file == percorso) continue;
        for (const auto& [nome, c] : costantiDi(file)) r.emplace(nome, c);
    }
    return r;
}

const std::set<std::string>& AlberoSorgenti::nomiCatalogo() {
    if (!nomiCatalogo_) {
        namespace fs = std::filesystem;
        nomiCatalogo_.emplace();
        std::error_code errore;
        const fs::path cartella = radice_ / "platform/descriptors";
        for (fs::recursive_directory_iterator i(cartella, errore), fine; !errore && i != fine;
             i.increment(errore)) {
            const std::string estensione = i->path().extension().string();
            if (!i->is_regular_file() || (estensione != ".hpp" && estensione != ".cpp")) continue;
            nomiCatalogo_->merge(nomiCampiCatalogo(leggi(i->path())));
        }
    }
    return *nomiCatalogo_;
}

std::vector<OffsetNumerico> AlberoSorgenti::offsetNumerici(const std::string& percorso,
                                                           std::string_view testo) {
    return controlli::offsetNumerici(testo, costantiIncluse(percorso, testo), nomiCatalogo());
}

}  // namespace kal::testing::controlli
