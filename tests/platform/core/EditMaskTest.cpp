// The edit masks' formatting, row by row of the shared mask table.

#include "CaseNames.h"
#include "EditMaskRows.h"

#include "platform/core/EditMask.h"

#include <gtest/gtest.h>

namespace {

using testsupport::TMaskRow;

// Both tables below run through the one test body, a separate test for each row.
class MaskTable : public ::testing::TestWithParam<TMaskRow> {};

TEST_P(MaskTable, ShowsTheFormattedText) {
    const TMaskRow& row = GetParam();
    EXPECT_EQ(FormatMaskText(row.Mask, row.Text), row.Shown);
}

// The last argument names each test; GoogleTest needs those names to be unique within an
// instantiation.
INSTANTIATE_TEST_SUITE_P(WindowFields, MaskTable, ::testing::ValuesIn(testsupport::kWindowFieldMasks),
                         testsupport::TPrintedCaseName());
INSTANTIATE_TEST_SUITE_P(Rules, MaskTable, ::testing::ValuesIn(testsupport::kMaskRules),
                         testsupport::TPrintedCaseName());

}  // namespace
