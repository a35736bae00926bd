#include "filing_desk/core/calendario_mese.hpp"

#include <chrono>

#include "filing_desk/editor/routine_editor.hpp"

namespace kal::desk {

namespace {

constexpr int LUNGHEZZA_NOME_GIORNO = 10;

}  // namespace

int16_t fnGiorniDelMese(int16_t mese, int16_t anno) {
    using namespace std::chrono;
    // The day before the first of the month after (month 13 is January of the next year).
    const year_month ym = year{anno} / month{1} + months{mese - 1};
    return static_cast<int16_t>(static_cast<unsigned>((ym / last).day()));
}

int32_t fnProgressivoSettimanaSabato(int16_t giorno, int16_t mese, int16_t anno) {
    using namespace std::chrono;
    const year_month_day data = year{anno} / month{1} / day{1} + months{mese - 1};
    const sys_days giornoData = sys_days{data} + days{giorno - 1};
    if (weekday{giornoData} != Saturday) return 0;
    const auto settimana = editor::routineEditor().fnProgressivoSettimanaW32;
    if (settimana == nullptr) return 0;
    const year_month_day esatta{giornoData};
    return settimana(static_cast<int>(esatta.year()),
                     static_cast<int>(static_cast<unsigned>(esatta.month())),
                     static_cast<int>(static_cast<unsigned>(esatta.day())));
}

std::string fnNomeGiorno(int16_t giorno, int16_t mese, int16_t anno) {
    std::string nome(LUNGHEZZA_NOME_GIORNO, ' ');
    if (const auto nomeGiorno = editor::routineEditor().fnGetNomeGiornoW32)
        nomeGiorno(anno, mese, giorno, nome.data(), LUNGHEZZA_NOME_GIORNO);
    nome.resize(LUNGHEZZA_NOME_GIORNO, ' ');
    for (char& c : nome)
        if (c == '\0') c = ' ';
    return nome;
}

void sbPeriodoMesePrecedente(int16_t mese, int16_t anno, int16_t& mesePrecedente,
                             int16_t& annoPrecedente) {
    mesePrecedente = static_cast<int16_t>(mese - 1);
    annoPrecedente = anno;
    if (mesePrecedente < 1) {
        mesePrecedente = 12;
        annoPrecedente = static_cast<int16_t>(anno - 1);
    }
}

}  // namespace kal::desk
