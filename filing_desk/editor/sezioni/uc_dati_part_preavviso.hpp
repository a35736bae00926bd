#pragma once
// ucDatiPart_Preavviso: the worker's notice periods of the month, up to three blocks of the
// worker's tele_p record side by side, each with its year, taxable amount and two amounts over
// the ceiling, dates, weeks, days, useful weeks and useful days. A block's year governs it: while
// the year is empty, the block's other inputs are closed and their fields emptied. The same section
// serves the previous month, which shows no taxable amount and is not checked.

#include "filing_desk/editor/sezioni/cornice_sezione.hpp"

namespace kal::ui {
class KalInput;
}

namespace kal::desk::editor {

class ucDatiPart_Preavviso : public SectionFrame {
  public:
    static constexpr int BLOCCHI = 3;
    // The place of a block's input in the control array: 10 per block, in the block's row order
    // (0 the year, 1 the taxable amount, 2 and 3 the amounts over the ceiling, 4 and 5 the dates,
    // 6 the weeks, 7 the days, 8 the useful weeks, 9 the useful days).
    enum Riga {
        Anno = 0,
        Imponibile = 1,
        Eccedenza = 2,
        Eccedenza2 = 3,
        Dal = 4,
        Al = 5,
        Settimane = 6,
        Giorni = 7,
        SettUtili = 8,
        GiorniUtili = 9
    };

    ucDatiPart_Preavviso();

    void Show() override;
    ui::KalInput* InputBlocco(int blocco, Riga riga) const;

  protected:
    bool fnControlliSezione(cValidate& cVal) override;
};

}  // namespace kal::desk::editor
