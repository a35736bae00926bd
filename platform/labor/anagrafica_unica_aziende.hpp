#pragma once
// The register services of the unified company register ("/usr/base/unica") that a program calls
// before it adds a company there: the register made ready, the code a new company takes, and the
// registration of the new company's record.

namespace kal::common::companyload {

// Makes the register ready for an addition: 0 when the register archive opens for update,
// otherwise its error number (the addition cannot be made).
int WfnInizializzazioni();
// The code for a new company of the register: one more than the highest code of its company
// records ('A'), 1 in an empty register; 0 when the register cannot be read.
int WfnCercaLastUnica();
// Registers the company record `record` (the register's record, 2,048 bytes) for the module
// `modulo` ("lav"): 0 when it was added. A record whose code is not positive, a code already
// taken or a tax code already registered to another company is refused with 1, so that two
// companies never share a code or a tax code; an archive failure gives its error number.
int WfnRegistraImmissioneUnica(char* record, const char* modulo);

}  // namespace kal::common::companyload
