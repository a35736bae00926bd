#include "testing/controlli/offset_numerici.hpp"

#include <cctype>
#include <map>
#include <set>

namespace kal::testing::controlli {

namespace {

bool carattereNome(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The text with comments, string and character literals blanked (line breaks kept), so that only
// code is scanned.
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
        } else if (t[i] == '"' || (t[i] == '\'' && (i == 0 || !std::isxdigit(static_cast<unsigned char>(t[i - 1]))))) {
            // A quote after a hex digit is a digit separator (1'000), not a character literal.
            // A string keeps its quotes, so that a call naming its field ("DIP_ANNO") is told
            // from one giving an offset.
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

struct Token {
    enum Tipo { Nome, Numero, Simbolo } tipo;
    std::string testo;
    int riga;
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
            v.push_back({Token::Nome, t.substr(i, j - i), riga});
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

bool tipoIntero(const std::string& n) {
    static const std::set<std::string> tipi = {
        "int",      "long",     "short",   "unsigned", "size_t",  "int16_t", "int32_t", "int64_t",
        "uint8_t",  "uint16_t", "uint32_t", "uint64_t", "auto",   "ptrdiff_t"};
    return tipi.count(n) != 0;
}

bool simbolo(const std::vector<Token>& v, std::size_t i, const char* s) {
    return i < v.size() && v[i].tipo == Token::Simbolo && v[i].testo == s;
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

struct Chiamata {
    std::string nome;
    int argomento = 0;
    // The first argument is a string: the field is named, not placed (`intero("DIP_ANNO", 2024)`).
    bool perNome = false;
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
                return {v[k - 1].testo, argomento, simbolo(v, k + 1, "\"")};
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
    return t.tipo == Token::Nome || (t.tipo == Token::Simbolo && (t.testo == ")" || t.testo == "]"));
}

// True when `[` at position i is a declaration's array size: `type name[` or `type* name[`.
bool dichiarazioneArray(const std::vector<Token>& v, std::size_t parentesi) {
    if (parentesi < 2 || v[parentesi - 1].tipo != Token::Nome) return false;
    const Token& prima = v[parentesi - 2];
    static const std::set<std::string> paroleChiave = {"return", "case", "else", "do", "throw"};
    if (prima.tipo == Token::Nome && paroleChiave.count(prima.testo)) return false;
    return prima.tipo == Token::Nome ||
           (prima.tipo == Token::Simbolo && (prima.testo == "*" || prima.testo == "&" || prima.testo == ">"));
}

}  // namespace

std::vector<OffsetNumerico> offsetNumerici(std::string_view sorgente) {
    const std::vector<Token> v = tokens(soloCodice(sorgente));

    // Named integer constants whose value is a number, or an expression of numbers and of such
    // constants: name -> line of the definition.
    std::map<std::string, int> numeriche;
    std::set<std::size_t> definizioni;  // token index of each constant's name
    bool aggiunte = true;
    while (aggiunte) {
        aggiunte = false;
        for (std::size_t i = 0; i + 2 < v.size(); ++i) {
            if (v[i].tipo != Token::Nome || !tipoIntero(v[i].testo)) continue;
            // The qualifiers before the type: const or constexpr among them.
            bool costante = false;
            for (std::size_t k = i; k-- > 0 && v[k].tipo != Token::Simbolo;)
                if (v[k].testo == "const" || v[k].testo == "constexpr") costante = true;
            if (i >= 3 && simbolo(v, i - 1, "::") && v[i - 2].testo == "std")
                for (std::size_t k = i - 2; k-- > 0 && v[k].tipo != Token::Simbolo;)
                    if (v[k].testo == "const" || v[k].testo == "constexpr") costante = true;
            std::size_t n = i + 1;
            while (n < v.size() && v[n].tipo == Token::Nome && tipoIntero(v[n].testo)) ++n;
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
                        if (!numeriche.count(t.testo)) soloNumeri = false;
                        else qualcheNumero = true;
                    } else if (t.testo != "+" && t.testo != "-" && t.testo != "*" && t.testo != "(" &&
                               t.testo != ")") {
                        soloNumeri = false;
                    }
                }
                // The brace form ends at its closing brace; the declarator after it.
                if (!uguale && simbolo(v, e, "}")) ++e;
                if (soloNumeri && qualcheNumero && !numeriche.count(v[nome].testo))
                    candidati.push_back(nome);
                // Past the rest of a declarator that is not a plain number.
                for (int d = 0; e < v.size(); ++e) {
                    const Token& t = v[e];
                    if (t.tipo != Token::Simbolo) continue;
                    if (t.testo == "(" || t.testo == "[" || t.testo == "{") ++d;
                    else if (t.testo == ")" || t.testo == "]" || t.testo == "}") {
                        if (d == 0) break;
                        --d;
                    } else if (d == 0 && (t.testo == "," || t.testo == ";")) break;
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
                definizioni.insert(nome);
                aggiunte = true;
            }
        }
    }

    std::vector<OffsetNumerico> trovati;
    std::set<std::string> segnalate;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Token& t = v[i];
        if (t.tipo == Token::Nome && numeriche.count(t.testo) && !definizioni.count(i) &&
            !segnalate.count(t.testo) && !(i > 0 && (simbolo(v, i - 1, ".") || simbolo(v, i - 1, "->")))) {
            bool offset = false;
            if (simbolo(v, i - 1, "+") && operandoRecord(v, i - 1)) offset = true;
            if (simbolo(v, i - 1, "[") && simbolo(v, i + 1, "]") && !dichiarazioneArray(v, i - 1) &&
                i >= 2 && (v[i - 2].tipo == Token::Nome || simbolo(v, i - 2, ")")))
                offset = true;
            if (simbolo(v, i - 1, ",")) {
                const Chiamata c = chiamataAttorno(v, i);
                if (c.argomento == 1 && !c.perNome && routineOffset().count(c.nome)) offset = true;
            }
            if (offset) {
                segnalate.insert(t.testo);
                trovati.push_back({numeriche[t.testo], t.testo});
            }
        } else if (t.tipo == Token::Numero && t.testo.size() >= 2 &&
                   std::isdigit(static_cast<unsigned char>(t.testo[0])) &&
                   t.testo.find_first_not_of("0123456789") == std::string::npos) {
            const bool piu = simbolo(v, i - 1, "+") && operandoRecord(v, i - 1);
            const bool virgola = simbolo(v, i - 1, ",");
            if (!piu && !virgola) continue;
            const Chiamata c = chiamataAttorno(v, i);
            if (c.nome.empty()) continue;
            const bool sommato = piu && chiamateCodifica().count(c.nome);
            const bool argomentoOffset =
                virgola && c.argomento == 1 && !c.perNome && routineOffset().count(c.nome);
            if (sommato || argomentoOffset) trovati.push_back({t.riga, c.nome + "(... " + t.testo + ")"});
        }
    }
    return trovati;
}

}  // namespace kal::testing::controlli
