#include "platform/labor/formula_voce.hpp"

#include <cctype>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "platform/base/aritmetica.hpp"
#include "platform/descriptors/campi.hpp"

namespace kal::labor {

namespace {

using core::Dec;

constexpr std::size_t MASSIMO_OPERANDI = 90;
constexpr std::size_t MASSIMA_LUNGHEZZA_NUMERO = 31;
constexpr std::string_view OPERATORI = "%*+-/";

bool cifra(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

void mostra(const FormulaVoce& f, const std::string& testo) {
    if (f.mostraErrore != nullptr) f.mostraErrore(testo.c_str());
}

// A number of the text: digits, then at most one ',' and its decimals.
std::optional<Dec> numero(std::string testo) {
    if (testo.size() > MASSIMA_LUNGHEZZA_NUMERO) return std::nullopt;
    const std::size_t virgola = testo.find(',');
    if (virgola != std::string::npos) {
        if (testo.find(',', virgola + 1) != std::string::npos) return std::nullopt;
        testo[virgola] = '.';
    }
    for (const char c : testo)
        if (!cifra(c) && c != '.') return std::nullopt;
    return Dec::daTesto(testo);
}

// The value of a closed operand: 0 when empty (an operator with nothing before it), a number of
// the text, or the value the engine gives its name.
Dec valoreOperando(FormulaVoce& f, std::string& token) {
    if (token.empty()) return Dec{};
    if (f.numeriNelTesto && cifra(token[0])) {
        const std::optional<Dec> n = numero(token);
        if (!n) sbRifiutaFormulaVoce(f, fmt::format("\"{}\" non e' un numero", token));
        return n.value_or(Dec{});
    }
    if (f.risolviOperando != nullptr) f.risolviOperando(f, token);
    return Dec::daTesto(token).value_or(Dec{});
}

bool carattereOperando(const FormulaVoce& f, char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || (f.numeriNelTesto && c == ',');
}

}  // namespace

void sbRifiutaFormulaVoce(FormulaVoce& f, const std::string& motivo) {
    if (!f.valida) return;
    f.valida = false;
    mostra(f, fmt::format("La formula della causale {} non e' valida: {}. La causale e' "
                          "valorizzata a zero.",
                          f.codice, motivo));
}

Dec fnOperazioneFormulaVoce(FormulaVoce& f, Dec sinistro, Dec destro, char operatore) {
    switch (operatore) {
        case '%': {
            char x[7], y[7], r[7];
            destro.salva(x, 7);
            sinistro.salva(y, 7);
            base::perc_dec(x, y, r);
            return Dec::carica(r, 7);
        }
        case '*':
            return sinistro * destro;
        case '+':
            return sinistro + destro;
        case '-':
            return sinistro - destro;
        case '/': {
            bool zero = false;
            const Dec r = Dec::dividi(sinistro, destro, &zero);
            if (zero)
                mostra(f, fmt::format("Formula della causale {}: divisione per zero, il "
                                      "risultato e' zero.",
                                      f.codice));
            return r;
        }
        default:
            return Dec{};
    }
}

void sbRiduciGruppoFormulaVoce(FormulaVoce& f, std::vector<Dec>& operandi,
                               std::string& operatori) {
    for (const char passo : std::string_view("%/*-+")) {
        for (std::size_t i = 0; i < operatori.size();) {
            if (operatori[i] != passo || i + 1 >= operandi.size()) {
                ++i;
                continue;
            }
            Dec r;
            if (f.applicaOperatore != nullptr)
                f.applicaOperatore(f, operandi[i], operandi[i + 1], passo, r);
            else
                r = fnOperazioneFormulaVoce(f, operandi[i], operandi[i + 1], passo);
            operandi[i] = r;
            operandi.erase(operandi.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            operatori.erase(i, 1);
        }
    }
}

int fnValutaFormulaVoce(FormulaVoce& f, const std::string& formula, std::size_t inizio,
                        Dec& risultato) {
    std::vector<Dec> operandi;
    std::string operatori;
    std::string token;
    bool operandoPronto = false;  // a sub-formula's value already stands for the next operand
    const auto chiudiToken = [&]() {
        if (operandoPronto) {
            if (!token.empty())
                sbRifiutaFormulaVoce(f, fmt::format("\"{}\" segue una parentesi chiusa", token));
            token.clear();
            operandoPronto = false;
            return;
        }
        operandi.push_back(valoreOperando(f, token));
        token.clear();
    };
    std::size_t i = inizio;
    bool chiusa = false;
    while (i < formula.size() && f.valida) {
        const char c = formula[i];
        if (c == ' ' || c == '\0') {
            ++i;
        } else if (OPERATORI.find(c) != std::string_view::npos) {
            chiudiToken();
            operatori.push_back(c);
            ++i;
        } else if (c == '(') {
            if (!token.empty() || operandoPronto) {
                sbRifiutaFormulaVoce(f, "una parentesi aperta non segue un operatore");
                break;
            }
            Dec parziale;
            i = static_cast<std::size_t>(fnValutaFormulaVoce(f, formula, i + 1, parziale));
            operandi.push_back(parziale);
            operandoPronto = true;
        } else if (c == ')') {
            if (inizio == 0) {
                sbRifiutaFormulaVoce(f, "una parentesi chiusa non ha la sua aperta");
                break;
            }
            ++i;
            chiusa = true;
            break;
        } else if (carattereOperando(f, c)) {
            token.push_back(c);
            ++i;
        } else {
            sbRifiutaFormulaVoce(f, fmt::format("il carattere '{}' non e' un operatore", c));
            break;
        }
        if (operandi.size() > MASSIMO_OPERANDI) sbRifiutaFormulaVoce(f, "troppi operandi");
    }
    if (f.valida && inizio != 0 && !chiusa)
        sbRifiutaFormulaVoce(f, "una parentesi aperta non e' chiusa");
    if (f.valida) chiudiToken();
    if (f.valida && operandi.size() != operatori.size() + 1)
        sbRifiutaFormulaVoce(f, "un operatore manca del suo operando");
    if (!f.valida) {
        risultato = Dec{};
        return static_cast<int>(formula.size());
    }
    sbRiduciGruppoFormulaVoce(f, operandi, operatori);
    risultato = operandi.empty() ? Dec{} : operandi.front();
    return static_cast<int>(i);
}

std::string fnTestoCampoFormulaVoce(const char* record, const pds::Campo& campo, bool euro) {
    switch (campo.tipo) {
        case pds::TipoCampo::Decimale: {
            int decimali = campo.decimali;
            if (euro && decimali < 2) decimali = 2;
            if (decimali > 5) decimali = 5;
            return Dec::carica(record + campo.offset, campo.lunghezza).testo(decimali);
        }
        case pds::TipoCampo::Intero:
        case pds::TipoCampo::Long:
        case pds::TipoCampo::Data:
            // In the record's own byte order, as every field routine reads it.
            return std::to_string(pds::intero(record, campo));
        default: {
            std::string t(record + campo.offset, campo.lunghezza);
            while (!t.empty() && (t.back() == ' ' || t.back() == '\0'))
                t.pop_back();
            return t;
        }
    }
}

std::string fnTestoImportoFormulaVoce(Dec importo, bool euro) {
    return euro ? fmt::format("{:>10}", importo.testo(2))
                : fmt::format("{:>12}", importo.arrotondato(0).testo(0));
}

}  // namespace kal::labor
