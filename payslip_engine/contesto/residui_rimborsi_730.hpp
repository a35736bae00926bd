#pragma once
// The credits of the tax assistance (730) refunded through the payslip's items: what is left of
// each credit after the payslip's refund stands on the payslip and its companions, so that a
// payslip opened again can tell what was there to refund before it.

namespace kal::payslip {

struct CalcoloBustaContext;

// After row n of a refund item ('+' sign, one of the fourteen credits) is valued: the credit's
// residual kept by the payslip becomes the context's credit less the row's amount, never below
// zero. Nothing when the context holds no such credit.
void sbResiduoRimborso730Riga(CalcoloBustaContext* ctx, char* altriDati, int n);

// Before row n of a refund item ('+' sign) leaves the payslip: the credit's residual becomes the
// context's credit again, as if the row had not refunded it. Nothing when the context holds no
// such credit.
void sbRipristinaResiduoRimborso730Riga(CalcoloBustaContext* ctx, char* altriDati, int n);

// The opened payslip that carries tax-assistance refunds: the refund items stored with it give
// back to each credit's residual what they refunded, and the context's credits become those
// residuals, the credits as they stood before the payslip. A credit whose items total less than
// zero, or a payslip whose items cannot be read, leaves the context's credit at zero.
void sbTotaliRimborsi730BustaAperta(CalcoloBustaContext* ctx, char* altriDati);

}  // namespace kal::payslip
